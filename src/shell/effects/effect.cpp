/*
 * Ties effects to the shared disappear event while they are enabled, and puts an optional delay
 * before show and disAppear: 0.005 seconds runs within the call, 0.5 goes through a routine.
 */
#include "shell/effects/effect.h"

#include "engine/core/event_bus.h"

namespace quillomar {
namespace {

/// A delay up to this is none.
constexpr float kNoDelay = 0.01f;

}  // namespace

void Effect::DisAppearUI() { bus::Dispatch(EVENT_UI_DISAPPEAR_EFFECT); }

void Effect::Enabled() {
  bus::Listen(EVENT_UI_DISAPPEAR_EFFECT, this, [this] {
    // Both fields are read when the event arrives, so later changes count.
    if (showDisAppearEffect) delayDisAppear(disappearDelay);
  });
}

void Effect::Disabled() { bus::Remove(EVENT_UI_DISAPPEAR_EFFECT, this); }

void Effect::delayShow(float time) {
  if (time <= kNoDelay) {
    show();
  } else if (isActiveAndEnabled()) {
    StartRoutine(After(time, [this] { show(); }));
  }
}

void Effect::delayDisAppear(float time) {
  if (time <= kNoDelay) {
    disAppear();
  } else {
    StartRoutine(After(time, [this] { disAppear(); }));
  }
}

}  // namespace quillomar
