/*
 * Runs the launch and a page change with the simulated player, then checks the time taken, the
 * sounds heard and how far the backdrop reaches.
 */
#include "engine/core/clock.h"
#include "scenes/pages/page_test.h"
#include "shell/loading/loading.h"

namespace quillomar {
namespace {

using LaunchTest = PageTest;

TEST_F(LaunchTest, ReachesTheHomePageAfterTheStudioAnimation) {
  autoplay::Launch(player);
  EXPECT_NEAR(clock::time(), 5.4, 0.1);
  EXPECT_THAT(sounds, testing::ElementsAre("UI/loading", "music_home"));
}

TEST_F(LaunchTest, TheTransitionCoversTheTallestStageBeforeThePageGoes) {
  screen::SetWindowSize({640, 1136});
  Open("MapPage");
  Loading::Create("HomePage", 0);
  PlayUntil([] { return scene::name() == "LoadingPage"; });
  const Rect covered = scene::Find("Curtain/Backdrop")
                           ->localToWorld()
                           .Bounds(scene::Find("Curtain/Backdrop")->rect());
  // At 100 pixels to the unit, half of 1136 is 5.68. The width goes past half of 640, which is
  // 3.2.
  EXPECT_THAT(covered.min(), Near(Vec2(-3.6f, -5.68f)));
  EXPECT_THAT(covered.max(), Near(Vec2(3.6f, 5.68f)));
}

}  // namespace
}  // namespace quillomar
