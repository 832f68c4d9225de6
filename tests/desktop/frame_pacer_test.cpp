/*
 * Feeds the pacer ten simulated seconds of display refreshes and counts the frames it hands out.
 */
#include "desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace quillomar {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyDisplayThatKeepsUpAtAll) {
  // At 5 Hz, 50 refreshes give 300 frames, six each instead of twelve, so there the game runs at
  // half speed.
  for (const auto& [hertz, expected] : {std::pair{240, 600}, {144, 600}, {24, 600}, {5, 300}}) {
    const FramePacer::Time start;
    FramePacer pacer(start);
    pacer.TakeDueFrames(start);
    int frames = 0;
    for (int refresh = 1; refresh <= 10 * hertz; ++refresh) {
      const FramePacer::Time now = start + refresh * 1'000'000'000ns / hertz;
      frames += pacer.TakeDueFrames(now);
      ASSERT_GT(pacer.wakeTime(60), now) << "it would spin";
    }
    EXPECT_EQ(frames, expected) << hertz << " Hz";
  }
}

}  // namespace
}  // namespace quillomar
