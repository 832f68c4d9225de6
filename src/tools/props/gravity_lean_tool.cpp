/*
 * Turns the target about its z axis until it is near a goal angle, either while the device is
 * tilted the right way or by itself after a trigger. Two flags choose which of these Tick
 * performs, and begin and manualTrigger set them. Both ways end in Finish, which stops the tilt
 * and the hint before it raises onFinished, so a listener may call begin again at once.
 */
#include "tools/props/gravity_lean_tool.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/event_bus.h"
#include "engine/core/input.h"
#include "shell/event_names.h"

namespace quillomar {
namespace {

// In g.
constexpr float kLeastTilt = 0.1f;
// Degrees a second, and how near to the goal is near enough.
constexpr float kTiltSpeed = 80;
constexpr float kTiltWindow = 1;
constexpr float kAutoSpeed = 300;
constexpr float kAutoWindow = 2;

}  // namespace

void GravityLeanTool::Started() {
  if (!target) target = object();
  // A goal of -30 becomes 330 here, for comparison with the current angle. The public field keeps
  // its sign, which still tells the direction of the lean.
  _endEulerAngles = WrapDegrees(endEulerAngles);
}

Ref<SpriteTouch> GravityLeanTool::tapTrigger() const {
  return enableSpriteTouchTrigger ? object()->Get<SpriteTouch>() : nullptr;
}

void GravityLeanTool::begin() {
  showIndicator();
  _enableRotate = true;
  if (const Ref<SpriteTouch> touch = tapTrigger()) {
    touch->onDown.Add(this, &GravityLeanTool::onTouchDown);
    touch->SetEnabled(true);
  }
}

// A manual turn comes through here twice, at the trigger and at the finish, so the hide event goes
// out both times. The touch stays enabled; only the handler is taken off.
void GravityLeanTool::end() {
  if (const Ref<SpriteTouch> touch = tapTrigger()) touch->onDown.RemoveOwnedBy(this);
  _enableRotate = false;
  hideIndicator();
}

void GravityLeanTool::manualTrigger() {
  end();
  _isManualTrigger = true;
}

void GravityLeanTool::showIndicator() {
  const Vec3 place = object()->position();
  bus::Dispatch(events::EVENT_SHOW_LEAN, place.x, place.y, place.z, endEulerAngles < 0);
}

void GravityLeanTool::hideIndicator() { bus::Dispatch(events::EVENT_HIDE_LEAN); }

void GravityLeanTool::Tick() {
  if (_enableRotate) FollowTilt();
  if (_isManualTrigger) TurnByItself();
}

// Only a tilt towards the goal's side turns the target, and tilting the other way does not turn it
// back. A tilt within 0.1 g of level counts as none.
void GravityLeanTool::FollowTilt() {
  const float step = clock::deltaTime() * kTiltSpeed;
  const float tilt = input::acceleration().x;
  if (tilt > kLeastTilt && endEulerAngles < 0) TurnBy(-step);
  if (tilt < -kLeastTilt && endEulerAngles > 0) TurnBy(step);
  if (IsWithin(kTiltWindow)) Finish();
}

void GravityLeanTool::TurnByItself() {
  // A full step is wider than the window, and could swing across it for ever.
  const float step = clock::deltaTime() * kAutoSpeed;
  // With the goal at 330 and the angle at 0, ahead is 330, which is not below 180, so the turn
  // goes backwards by the smaller of the step and 30. Capping the step lets the last one land on
  // the goal.
  const float ahead = _endEulerAngles - angle();
  TurnBy(ahead > 0 && ahead < 180 ? std::min(step, ahead) : -std::min(step, WrapDegrees(-ahead)));
  if (!IsWithin(kAutoWindow)) return;
  // Cleared before Finish, so that a listener which triggers another turn does not have its flag
  // wiped.
  _isManualTrigger = false;
  Finish();
}

void GravityLeanTool::TurnBy(float degrees) {
  target->SetLocalEulerAngles(target->localEulerAngles() + Vec3(0, 0, degrees));
}

bool GravityLeanTool::IsWithin(float degrees) const {
  return glm::abs(ShortestTurn(angle(), _endEulerAngles)) < degrees;
}

void GravityLeanTool::Finish() {
  end();
  onFinished.Raise();
}

}  // namespace quillomar
