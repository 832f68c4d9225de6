/*
 * Passes button touches on as the pad's own events and keeps the held buttons in order of
 * pressing, so that Tick can report the earliest.
 */
#include "interaction/control_pad.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace quillomar {

void ControlPad::Created() {
  if (!circleDrag) return;
  circleRect = circleDrag->object();
  circleDrag->DragValidCheckEvent.Add(this, [this](const PointerEvent&) {
    // The check logs the circle's place and answers true whatever the event.
    const Vec2 place = circleRect->anchoredPosition();
    log::Debug(fmt::format("({}, {})", place.x, place.y));
    return true;
  });
}

void ControlPad::TouchDown(Ref<UITouchScale> touch) {
  if (!touch) return;
  // Raised before the list changes: listeners don't find the new touch in it yet, while those of
  // OnTouchUp still find the old one.
  OnTouchDown.Raise(touch);
  currentTouch.push_back(touch);
}

void ControlPad::TouchUp(Ref<UITouchScale> touch) {
  if (!touch) return;
  OnTouchUp.Raise(touch);
  // Removes all entries of this button, even if it was pressed twice.
  std::erase(currentTouch, touch);
}

void ControlPad::Click(Ref<UITouchScale> touch) {
  if (touch) OnClick.Raise(touch);
}

void ControlPad::Tick() {
  if (!currentTouch.empty()) OnTouchDownHold.Raise(currentTouch.front());
}

}  // namespace quillomar
