#pragma once

#include "autoplay/player.h"
#include "autoplay/temporary_folder.h"
#include "engine/engine.h"

namespace quillomar::bench {

/// The one with three layers, which takes longest and covers most of the screen.
constexpr int kBiggestCake = 3;

/// The game at 640 x 960 with nothing saved, before its launch, and a player for it.
class FreshGame {
 public:
  FreshGame();

  /// Plays the biggest cake from the launch, and breaks off as the step of that name begins.
  void PlayUpTo(const std::string& step);

  /// Called in each frame, when it is ready to be drawn.
  Callback draw;
  autoplay::Player player{[this] { StepFrame(); }};

 private:
  void StepFrame();

  autoplay::TemporaryFolder m_save;
  Engine m_engine;
  std::string m_goal;
};

}  // namespace quillomar::bench
