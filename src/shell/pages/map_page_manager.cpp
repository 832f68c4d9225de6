/*
 * Starts the intros of the view and the UI once the loading screen is gone, then opens the rating
 * popup if the stored count stands at three.
 */
#include "shell/pages/map_page_manager.h"

#include "engine/io/prefs.h"
#include "shell/popups/rate_us_pop_up.h"

namespace quillomar {
namespace {

constexpr char kPlayLvTimes[] = "play_lv_times";
constexpr int kCakesPerRateUs = 3;

}  // namespace

void MapPageManager::OnLoadingRemoved() {
  viewController->StartIntro();
  uiController->StartIntro();
  if (GetPlayLvTimes() != kCakesPerRateUs) return;
  RateUsPopUp::Open();
  // Without this the next visit to the map would find the same count and ask again.
  ResetPlayLvTimes();
}

int MapPageManager::GetPlayLvTimes() const { return prefs::GetInt(kPlayLvTimes); }

void MapPageManager::ResetPlayLvTimes() {
  prefs::SetInt(kPlayLvTimes, 0);
  prefs::Save();
}

}  // namespace quillomar
