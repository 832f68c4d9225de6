/*
 * Watches the pointer for taps on the collider found at creation. A press that finds it topmost
 * raises onDown. The release then raises onUp wherever the finger is, preceded by onClick if it
 * was quick, not cancelled and still over the sprite.
 */
#include "interaction/sprite_touch.h"

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "interaction/pointer_hits.h"
#include "shell/loading/input_util.h"

namespace quillomar {
namespace {

constexpr double kLongestClick = 0.5;

}  // namespace

void SpriteTouchBase::Created() { m_col = object()->Get<Collider>(); }

void SpriteTouchBase::SetTouchEnable(bool enable) {
  if (const Ref<Collider> collider = object()->Get<Collider>()) collider->SetEnabled(enable);
}

void SpriteTouchBase::Tick() {
  if (!touchEnable()) return;
  if (input::pointerWentDown()) {
    if (checkOnUI && InputUtil::CheckMouseOnUI()) return;
    if (!IsTopmostUnderPointer(m_col, layerMask)) return;
    m_isDown = true;
    m_touchTimeDelta = clock::realTime();
    onDown.Raise();
  } else if (input::pointerWentUp() && m_isDown) {
    // A release after 0.7 seconds is too late for a click and only raises onUp.
    const bool quick = clock::realTime() - m_touchTimeDelta < kLongestClick - clock::kSlack;
    if (quick && !input::pointerCancelled() && IsTopmostUnderPointer(m_col, layerMask)) {
      onClick.Raise();
    }
    m_isDown = false;
    onUp.Raise();
  }
}

}  // namespace quillomar
