#pragma once

#include <optional>

#include "autoplay/player.h"

namespace quillomar::autoplay {

/// What the game is waiting for, and a try at it that lasts a second or two. A long job, such as
/// stirring, takes several tries, and a try that goes wrong does no harm.
struct Chore {
  /// Such as "use-Flour-on-Target", "bar-12" or "next-after-bar-12".
  std::string step;
  std::function<void(Player&)> attempt;
};

/// Looking costs more than a frame does, so a player that waits looks only this often.
constexpr int kFramesBetweenLooks = 10;

/// Looks at the screen as a parent would who has just been handed the game, whatever came before.
/// Nothing while the game is busy. `cake`, from 1 to 4, is the one to choose on the map.
std::optional<Chore> FindChore(int cake);
/// Only the closing of an ad, an alert or a popup.
std::optional<Chore> FindDismissal();

/// Does chore after chore until `done`, and names each step as it begins.
void DoChoresUntil(Player& player, int cake, const Player::Condition& done);

bool IsOnStage(Vec2 point);

}  // namespace quillomar::autoplay
