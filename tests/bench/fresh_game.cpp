/*
 * Plays the game up to a named step, and gets out of the player's nested calls by throwing from
 * the frame callback.
 */
#include "bench/fresh_game.h"

#include "autoplay/play_through.h"
#include "desktop/game.h"
#include "desktop/system.h"

namespace quillomar::bench {
namespace {

struct GoalReached {};

}  // namespace

FreshGame::FreshGame() : m_engine({desktop::DefaultAssetsFolder(), m_save.path()}) {
  SetUpGame({.picturesFolder = m_save.path()});
}

void FreshGame::PlayUpTo(const std::string& step) {
  m_goal = step;
  try {
    autoplay::StartGame(player);
    autoplay::MakeCake(player, kBiggestCake);
    player.GiveUp("there is no step " + step);
  } catch (const GoalReached&) {
    // With the goal cleared, later frames run on from that step.
    m_goal.clear();
  }
}

void FreshGame::StepFrame() {
  // Checked before the engine moves, so the frame that finds the goal is not run.
  if (player.step() == m_goal) throw GoalReached();
  m_engine.Step(draw);
}

}  // namespace quillomar::bench
