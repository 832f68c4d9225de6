#pragma once

#include <chrono>

namespace quillomar {

/// Keeps the game at sixty frames a second on any display: a fast one waits, and a slow one runs
/// several frames for one drawing.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;
  /// Beyond this many frames a drawing, the game slows down rather than leaps.
  static constexpr int kMostFrames = 6;

  explicit FramePacer(Time now) : m_nextFrame(now) {}

  /// How many frames to run now; they count as run.
  int TakeDueFrames(Time now);
  /// When to wake up next, to draw no more than `drawingsPerSecond`.
  Time wakeTime(int drawingsPerSecond) const;

 private:
  Time m_nextFrame;
};

}  // namespace quillomar
