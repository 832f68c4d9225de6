/*
 * Animates two halves as mirror images with tweens. The sideways moves are relative and add up
 * over the calls, while the rotations go to fixed angles, so only the moves need an exact opposite
 * on reset.
 */
#include "tools/props/sperate_tool.h"

#include "engine/tween/tweens.h"

namespace quillomar {
namespace {

// How far each half moves, in canvas units.
constexpr float kTakeHold = 38;
constexpr float kPull = 80;

constexpr float kSeconds = 0.5f;
constexpr float kPullSeconds = 2.5f;

}  // namespace

void SperateTool::OnPick() { Turn(0, 180); }
void SperateTool::OnPut() { Turn(123.5f, 55.7f); }
void SperateTool::OnMoveToTarget(Callback callBack) { Part(kTakeHold, kSeconds, callBack); }
void SperateTool::OnUse(Callback callBack) { Part(kPull, kPullSeconds, callBack); }

// Taking hold moves each half by 38 and pulling by 80, so this moves each back by 118. It counts
// on both moves having been made.
void SperateTool::OnReset() {
  Part(-(kTakeHold + kPull), kSeconds, nullptr);
  OnPut();
}

void SperateTool::Turn(float leftAngle, float rightAngle) {
  tween::LocalRotate(left, {0, 0, leftAngle}, kSeconds);
  tween::LocalRotate(right, {0, 0, rightAngle}, kSeconds);
}

// Both halves take the same time, so the callback hangs on the right one alone.
void SperateTool::Part(float each, float seconds, Callback done) {
  tween::AnchoredMoveX(left, -each, seconds).Relative();
  tween::AnchoredMoveX(right, each, seconds).Relative().OnComplete(std::move(done));
}

}  // namespace quillomar
