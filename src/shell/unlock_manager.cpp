/*
 * Keeps the player's progress in the preferences. The current level is worked on in a static
 * field, which Init loads and SaveCurrentlv writes back, so a change to it is lost unless saved.
 * The other values are read from the preferences on each call.
 */
#include "shell/unlock_manager.h"

#include "engine/core/service.h"
#include "engine/io/prefs.h"

namespace quillomar {
namespace {

constexpr char kCurrentLv[] = "CurrentLv";
constexpr char kUnlockRoleIndex[] = "UnlockRoleIndex";
constexpr char kRateUs[] = "rate_us";
constexpr char kLvCompleteCount[] = "lv_complete_count";

const AtShutdown resetFields([] {
  UnlockManager::currentLv = 1;
  UnlockManager::downloadLink.clear();
});

void Store(const char* key, int value) {
  prefs::SetInt(key, value);
  prefs::Save();
}

}  // namespace

UnlockManager& UnlockManager::instance() {
  if (!m_instance) m_instance = std::make_unique<UnlockManager>();
  return *m_instance;
}

void UnlockManager::Init() { currentLv = prefs::GetInt(kCurrentLv, 1); }

void UnlockManager::SaveCurrentlv() { Store(kCurrentLv, currentLv); }

int UnlockManager::GetUnlockRoleIndex() const { return prefs::GetInt(kUnlockRoleIndex); }

void UnlockManager::SetUnlockRoleIndex(int value) {
  // The index only rises here: with 5 stored, setting 3 does nothing.
  if (value > GetUnlockRoleIndex()) Store(kUnlockRoleIndex, value);
}

void UnlockManager::ResetUnlockRoleIndex() {
  // Written directly, because the setter would refuse to go down. The save inside SaveCurrentlv
  // covers this value too.
  prefs::SetInt(kUnlockRoleIndex, 1);
  currentLv = 1;
  SaveCurrentlv();
}

bool UnlockManager::GetRateused() const { return prefs::GetInt(kRateUs) == 1; }

void UnlockManager::SaveRateused() { Store(kRateUs, 1); }

int UnlockManager::GetLvCompleteCount() const { return prefs::GetInt(kLvCompleteCount); }

void UnlockManager::SaveLvCompleteCount() { Store(kLvCompleteCount, GetLvCompleteCount() + 1); }

void UnlockManager::ResetLvCompleteCount() { Store(kLvCompleteCount, 0); }

}  // namespace quillomar
