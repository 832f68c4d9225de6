#pragma once

#include <cstdint>
#include <random>

#include "autoplay/player.h"

namespace quillomar::autoplay {

/// All that a three-year-old does besides what the game asks for. It has dice of its own, so it
/// takes none of the game's random numbers.
class Mischief {
 public:
  /// `isOffLimits` tells the screen points that no finger may come down on.
  Mischief(Player& player, std::uint64_t seed, std::function<bool(Vec2)> isOffLimits)
      : m_player(player), m_dice(seed), m_isOffLimits(std::move(isOffLimits)) {}

  /// One prank, which ends with all fingers lifted.
  void Prank();
  /// For each frame, whatever the finger is doing: now and then a second finger lands, the focus
  /// goes or the window changes its size.
  void Disturb();
  /// Lifts the second finger and gives the focus back.
  void CalmDown();

  /// From `min` to `max`, both included.
  int Roll(int min, int max);
  bool OneIn(int chances) { return Roll(1, chances) == 1; }

 private:
  void TapAbout();
  void DoubleTap();
  void Hammer();
  void DragAnywhere();
  void HoldOn();
  void UseBothHands();
  void FiddleWithBar();
  void Resize();

  /// A point of the stage or, rarely, a little beyond it.
  Vec2 Anywhere();
  /// Something that looks as if it could be touched, best of all one that moves.
  Vec2 Something();
  void Press(Vec2 point);
  void Tap(Vec2 point);
  void Wander();

  Player& m_player;
  std::mt19937_64 m_dice;
  std::function<bool(Vec2)> m_isOffLimits;
  bool m_secondFingerDown = false;
  bool m_focused = true;
};

}  // namespace quillomar::autoplay
