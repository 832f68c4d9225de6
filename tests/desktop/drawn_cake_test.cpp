/*
 * Plays from the launch to the finished cake and, on every 120th frame, expects no stale pixel in
 * the window. The three frames before each check are drawn too.
 */
#include "autoplay/play_through.h"
#include "autoplay/player_test.h"
#include "engine/core/clock.h"
#include "engine/render/graphics.h"
#include "support/window_picture.h"

namespace quillomar {
namespace {

using DrawnCakeTest = PlayerTest;

TEST_F(DrawnCakeTest, TheWindowShowsNothingStaleFromTheLaunchToTheLastBite) {
  player.afterFrame = [this] {
    if (clock::frameCount() % 120 == 0) {
      EXPECT_EQ(DrawFrameAndCountStalePixels(), 0) << "at " << player.step();
    } else if (clock::frameCount() % 120 > 116) {
      graphics::DrawFrame();
    }
  };
  autoplay::StartGame(player);
  autoplay::MakeCake(player, 1);
}

}  // namespace
}  // namespace quillomar
