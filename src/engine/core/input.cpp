/*
 * Turns queued platform events into input state that holds still for a frame. Press, Move, Release
 * and SetFocused append samples, and BeginFrame clears the last frame's edges and applies samples
 * in order until the pointer goes down or up. What remains in the queue waits for later frames.
 * The back key and the acceleration bypass the queue.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/service.h"

namespace quillomar::input {
namespace {

enum class Action { Press, Move, Release, GainFocus, LoseFocus };

struct Sample {
  Action action;
  Vec2 point{0, 0};
  int finger = 0;
};

struct Input {
  std::deque<Sample> queue;
  std::vector<int> fingers;
  std::optional<int> pointerFinger;
  Vec2 position{0, 0};
  Vec3 acceleration{0, 0, 0};
  bool multiTouch = true;
  bool wentDown = false, wentUp = false, cancelled = false;
  bool backKeyWaiting = false, backKeyWentDown = false;
};

void TellFocus(bool focused) {
  for (const Ref<Component>& component : scene::FindAll<Component>()) {
    // Tested at each component's turn, since an earlier FocusChanged may have destroyed or
    // disabled it.
    if (component && component->isActiveAndEnabled()) {
      Guarded(component, [&] { component->FocusChanged(focused); });
    }
  }
}

void Apply(Input& input, const Sample& sample) {
  // False for all fingers while there is no pointer, because an empty optional equals no number.
  const bool isPointer = sample.finger == input.pointerFinger;
  switch (sample.action) {
    case Action::Press:
      // A second press of a finger that is already down changes nothing.
      if (std::ranges::count(input.fingers, sample.finger) > 0) break;
      // The border must not reach what waits off stage behind it.
      if (!Rect::Between({0, 0}, screen::size()).Contains(sample.point)) break;
      // A new pointer needs an empty screen. If finger 1 is the pointer and lifts while finger 2
      // stays down, neither finger 2 nor a new finger 3 takes over until all have lifted.
      if (input.fingers.empty()) {
        input.pointerFinger = sample.finger;
        input.position = sample.point;
        input.wentDown = true;
      }
      // A finger left out here never enters the list, so its later moves and release have no
      // effect.
      if (input.fingers.empty() || input.multiTouch) input.fingers.push_back(sample.finger);
      break;
    case Action::Move:
      if (isPointer) input.position = sample.point;
      break;
    case Action::Release:
      std::erase(input.fingers, sample.finger);
      if (!isPointer) break;
      input.pointerFinger.reset();
      input.position = sample.point;
      input.wentUp = true;
      break;
    case Action::GainFocus:
      TellFocus(true);
      break;
    case Action::LoseFocus:
      // Components are told before the fingers are lifted, so pointerHeld may still be true inside
      // FocusChanged.
      TellFocus(false);
      // Must be read before the reset below. Without a pointer both flags stay false, and the loop
      // in BeginFrame goes on to the next sample.
      input.wentUp = input.cancelled = input.pointerFinger.has_value();
      input.pointerFinger.reset();
      input.fingers.clear();
      break;
  }
}

void Queue(Sample sample) { Service<Input>().queue.push_back(sample); }

}  // namespace

Vec2 pointerPosition() { return Service<Input>().position; }
bool pointerWentDown() { return Service<Input>().wentDown; }
bool pointerHeld() { return Service<Input>().pointerFinger.has_value(); }
bool pointerWentUp() { return Service<Input>().wentUp; }
bool pointerCancelled() { return Service<Input>().cancelled; }
int touchCount() { return static_cast<int>(Service<Input>().fingers.size()); }
bool backKeyWentDown() { return Service<Input>().backKeyWentDown; }
Vec3 acceleration() { return Service<Input>().acceleration; }
void SetMultiTouch(bool enabled) { Service<Input>().multiTouch = enabled; }

void Press(Vec2 screenPoint, int finger) { Queue({Action::Press, screenPoint, finger}); }
void Move(Vec2 screenPoint, int finger) { Queue({Action::Move, screenPoint, finger}); }
void Release(Vec2 screenPoint, int finger) { Queue({Action::Release, screenPoint, finger}); }
void PressBackKey() { Service<Input>().backKeyWaiting = true; }
void SetAcceleration(Vec3 acceleration) { Service<Input>().acceleration = acceleration; }
void SetFocused(bool focused) { Queue({focused ? Action::GainFocus : Action::LoseFocus}); }

void BeginFrame() {
  Input& input = Service<Input>();
  input.wentDown = input.wentUp = input.cancelled = false;
  // Several presses between two frames count as one.
  input.backKeyWentDown = std::exchange(input.backKeyWaiting, false);

  const Vec2 start = input.position;
  // Stopping at an edge keeps a quick tap visible: with a press and a release queued together, the
  // first frame sees the press and the second the release.
  while (!input.queue.empty() && !input.wentDown && !input.wentUp) {
    const Sample sample = input.queue.front();
    // The end of a stroke gets a held frame of its own, or whoever polls would never see it.
    if (sample.action == Action::Release && input.position != start) break;
    input.queue.pop_front();
    Apply(input, sample);
  }
}

}  // namespace quillomar::input
