/*
 * Turns steady-clock time into a number of game frames to run, and tells when to wake for the next
 * drawing.
 */
#include "desktop/frame_pacer.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace quillomar {
namespace {

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / clock::kFramesPerSecond};

}  // namespace

int FramePacer::TakeDueFrames(Time now) {
  if (now < m_nextFrame) return 0;
  // The frame at m_nextFrame itself counts, hence the 1. At 60 frames a second, being 40 ms late
  // gives 2 + 1 = 3.
  const auto due = (now - m_nextFrame) / kFrame + 1;
  // Moves past all due frames, even those cut off below, so the excess is dropped and not caught
  // up later.
  m_nextFrame += due * kFrame;
  return static_cast<int>(std::min<decltype(+due)>(due, kMostFrames));
}

FramePacer::Time FramePacer::wakeTime(int drawingsPerSecond) const {
  // At 30 drawings a second this is 60 / 30 = 2, so the wake time is one frame after m_nextFrame.
  const int framesPerDrawing = clock::kFramesPerSecond / std::max(drawingsPerSecond, 1);
  return m_nextFrame + (std::clamp(framesPerDrawing, 1, kMostFrames) - 1) * kFrame;
}

}  // namespace quillomar
