/*
 * Plays with one finger by feeding the input and stepping the game frame by frame. Every wait,
 * slide and tap comes down to Frames, which counts the frames that the deadlines are measured in,
 * so the speed of the machine does not matter. The calls that take an object wait until it rests
 * within reach and then use those that take a point, which act at once. m_finger keeps the last
 * point between Press, Trace and Release, and m_step names the place for pictures and failures.
 */
#include "autoplay/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "desktop/stand_ins/ad_cards.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace quillomar::autoplay {
namespace {

/// Long enough not to mistake the turning point of a bounce for rest.
constexpr int kRestingFrames = 6;
/// Pixels a frame. A gentle sway is slower, and does not keep a finger off.
constexpr float kRestingSpeed = 0.75f;

// Rounds to the nearest frame, so less than half a frame becomes 0.
int FramesIn(float seconds) {
  return static_cast<int>(std::lround(seconds * clock::kFramesPerSecond));
}

// A window 1280 pixels wide over a canvas of 640 units gives 2.
float PixelsPerCanvasUnit() { return screen::size().x / screen::canvasSize().x; }

}  // namespace

// The step is announced before the picture is taken, so it is known even if writing the picture
// fails.
void Player::Step(std::string name) {
  m_step = std::move(name);
  onStep.Raise(m_step);
  Screenshot(m_step);
}

void Player::Screenshot(std::string_view name) {
  if (shotsFolder.empty()) return;
  // The running number keeps the pictures in order and lets a name occur twice, as in
  // "007-home.png".
  const auto path = shotsFolder / fmt::format("{:03}-{}.png", ++m_shots, name);
  if (const std::error_code failure = files::Write(path, graphics::ReadScreen().EncodePng())) {
    throw std::system_error(failure, "Cannot write " + path.string());
  }
}

void Player::GiveUp(std::string_view reason) const {
  throw Stuck(fmt::format("Stuck at step \"{}\" in {}: {}", m_step, scene::name(), reason));
}

void Player::Frames(int count) {
  for (int frame = 0; frame < count; ++frame, ++m_frames) {
    m_stepFrame();
    if (afterFrame) afterFrame();
  }
}

void Player::Wait(float seconds) { Frames(FramesIn(seconds)); }

void Player::WaitUntil(std::string_view what, const Condition& done, float seconds) {
  RepeatUntil(what, nullptr, done, seconds);
}

// Tests the condition first, so one that already holds costs no frame. The deadline is looked at
// between actions only, and a long action may overrun it.
void Player::RepeatUntil(std::string_view what, const Callback& action, const Condition& done,
                         float seconds) {
  const int deadline = m_frames + FramesIn(seconds);
  while (!done()) {
    if (m_frames >= deadline) GiveUp(fmt::format("waited {} s in vain for {}", seconds, what));
    // Closing one needs the same finger, so it has to wait until that is free.
    if (!input::pointerHeld()) CloseInterruptions();
    const int before = m_frames;
    if (action) action();
    // An action that ran no frame would otherwise keep the loop from ever reaching its deadline.
    if (m_frames == before) Frames(1);
  }
}

void Player::CloseInterruptions() {
  // The alert lies over the ad.
  for (const char* path : {"/Alert/Card/OkBtn", "/StandInAd/Card/CloseBtn"}) {
    const Ref<Object> button = scene::Find(path);
    if (!button) continue;
    Wait(stand_ins::kVideoSeconds);
    Screenshot(m_step + "-interrupted");
    // Looked at again because the button may have gone during the wait. Tapping the object instead
    // of its point would lead through RepeatUntil back into this method.
    if (button) Tap(At(button));
  }
}

Ref<Object> Player::WaitFor(std::string_view path, float seconds) {
  const Condition found = [&] { return static_cast<bool>(scene::Find(path)); };
  WaitUntil(path, found, seconds);
  return scene::Find(path);
}

void Player::WaitUntilGone(Ref<Object> object, float seconds) {
  const Condition gone = [&] { return !object || !object->activeInHierarchy(); };
  if (!gone()) WaitUntil(object->Describe() + " to go", gone, seconds);
}

void Player::WaitUntilInReach(ObjectOf object, float seconds) {
  // Kept now, because a destroyed object can no longer describe itself.
  const std::string name = object->Describe();
  Vec2 last = At(object);
  int rested = 0;
  const Condition ready = [&] {
    if (!object) GiveUp(name + " was destroyed before it could be touched");
    const Vec2 now = At(object);
    const bool still = glm::distance(now, last) <= kRestingSpeed * PixelsPerCanvasUnit();
    last = now;
    // Takes seven good checks in a row, and one that fails starts the count afresh. At 2 pixels to
    // the canvas unit, up to 1.5 pixels between checks still passes as rest.
    rested = still && InReach(object) ? rested + 1 : 0;
    return rested > kRestingFrames;
  };
  WaitUntil(name + " to come within reach", ready, seconds);
}

Vec2 Player::At(Vec3 world) { return Camera::main()->WorldToScreen(world); }

Vec2 Player::At(ObjectOf object) {
  return At(object->TransformPoint({object->rect().center(), 0}));
}

bool Player::InReach(ObjectOf object) {
  const Vec2 point = At(object);
  if (!object->activeInHierarchy()) return false;
  if (!Rect::Between({0, 0}, screen::size()).Contains(point)) return false;
  // Whatever the ray hits must be the object or something inside it; a thing lying over it puts it
  // out of reach. If nothing is hit, only an object without any graphic counts as reachable.
  if (const Ref<Object> hit = ui::Raycast(point)) return hit->IsWithin(object);
  return !object->GetInChildren<Graphic>();
}

void Player::Press(Vec2 point) {
  m_finger = point;
  input::Press(point);
  Frames(1);
}

void Player::Trace(float seconds, const std::function<Vec2(float)>& path) {
  const int frames = std::max(1, FramesIn(seconds));
  // Counts from 1 so that the last move lands exactly on the path's end: four frames give 0.25,
  // 0.5, 0.75 and 1.
  for (int frame = 1; frame <= frames; ++frame) {
    m_finger = path(static_cast<float>(frame) / static_cast<float>(frames));
    input::Move(m_finger);
    Frames(1);
  }
}

void Player::SlideTo(Vec2 point, float seconds) {
  // The start is copied, because Trace changes m_finger at every frame.
  Trace(seconds, [from = m_finger, point](float progress) { return Lerp(from, point, progress); });
}

// The radius is in canvas units. The finger goes straight to the rim and ends at the right of the
// center, from where the next round carries on smoothly.
void Player::Circle(Vec2 center, float radius, float seconds) {
  Trace(seconds, [&](float progress) {
    const float angle = 2 * kPi * progress;
    return center + radius * PixelsPerCanvasUnit() * Vec2(std::cos(angle), std::sin(angle));
  });
}

void Player::Release() {
  input::Release(m_finger);
  Frames(1);
}

void Player::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  SlideTo(to, seconds);
  Release();
}

void Player::PressBackKey() {
  input::PressBackKey();
  Frames(1);
}

void Player::Press(ObjectOf object) {
  WaitUntilInReach(object);
  // Reads the position after the wait, since the object may have moved during it.
  Press(At(object));
}

void Player::Tap(ObjectOf object) {
  Press(object);
  Release();
}

void Player::Drag(ObjectOf object, Vec2 to, float seconds) {
  Press(object);
  SlideTo(to, seconds);
  Release();
}

}  // namespace quillomar::autoplay
