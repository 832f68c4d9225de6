/*
 * Moves an eye a share of the way towards a goal each frame: a point near the finger while it is
 * held, otherwise the resting place taken at the start.
 */
#include "level/eating/eye_follow_mouse.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"

namespace quillomar::Level1 {

void EyeFollowMouse::Started() {
  m_Pos = object()->localPosition();
  UpdateData();
}

void EyeFollowMouse::UpdateData() {
  m_MinX = m_Pos.x - radiusX;
  m_MaxX = m_Pos.x + radiusX;
  m_MinY = m_Pos.y - radiusY;
  m_MaxY = m_Pos.y + radiusY;
}

void EyeFollowMouse::Tick() {
  // Worked out every frame, so a changed radius takes effect at once. The radii must not be
  // negative, since std::clamp needs its lower bound first.
  UpdateData();
  const Vec3 now = object()->localPosition();
  Vec3 goal = m_Pos;
  float damp = backDamp;
  if (input::pointerHeld()) {
    const Vec3 way = Camera::main()->ScreenToWorld(input::pointerPosition()) - now;
    // The goal lies one unit towards the finger, however far off that is. Normalizing a zero
    // vector would give NaN, hence the test.
    const Vec3 step = way == Vec3(0) ? now : now + glm::normalize(way);
    goal = {std::clamp(step.x, m_MinX, m_MaxX), std::clamp(step.y, m_MinY, m_MaxY), now.z};
    damp = followDamp;
  }
  // Capped at 1 so that a long frame cannot overshoot: with a damp of 10, any frame of 0.1 seconds
  // or more lands on the goal.
  object()->SetLocalPosition(Lerp(now, goal, std::min(damp * clock::deltaTime(), 1.f)));
}

}  // namespace quillomar::Level1
