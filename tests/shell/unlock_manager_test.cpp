/*
 * Checks the progress that UnlockManager keeps in the preferences: an unlocked index, a count of
 * completed levels and a rating flag.
 */
#include "shell/unlock_manager.h"

#include "engine/core/app.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

class UnlockManagerTest : public EngineTest {
 protected:
  static UnlockManager& store() { return UnlockManager::instance(); }
};

TEST_F(UnlockManagerTest, TheUnlockedIndexOnlyRisesUntilItIsResetToOne) {
  EXPECT_EQ(store().GetUnlockRoleIndex(), 0);
  // Storing 2 after 3 leaves 3 in place.
  for (const auto& [value, stored] : {std::pair{3, 3}, {2, 3}, {4, 4}}) {
    store().SetUnlockRoleIndex(value);
    EXPECT_EQ(prefs::GetInt("UnlockRoleIndex"), stored);
  }
  // Set to something other than 1, so that the reset has a value to change.
  UnlockManager::currentLv = 5;
  store().ResetUnlockRoleIndex();
  EXPECT_EQ(store().GetUnlockRoleIndex(), 1);
  EXPECT_EQ(prefs::GetInt("CurrentLv"), 1);
}

TEST_F(UnlockManagerTest, ProgressIsOnDiskAtOnceAndSurvivesARestart) {
  for (int i = 0; i < 3; ++i) store().SaveLvCompleteCount();
  // Read with no frame or shutdown in between, so the save itself must write the file.
  EXPECT_THAT(files::Read(app::dataFolder() / "preferences.json").value_or(""),
              testing::HasSubstr("lv_complete_count"));
  store().SaveRateused();
  Restart();
  EXPECT_EQ(store().GetLvCompleteCount(), 3);
  EXPECT_TRUE(store().GetRateused());

  store().ResetLvCompleteCount();
  EXPECT_EQ(store().GetLvCompleteCount(), 0);
  prefs::SetInt("rate_us", 2);
  // A stored 2 reads as false, so not every non-zero value counts.
  EXPECT_FALSE(store().GetRateused());
}

}  // namespace
}  // namespace quillomar
