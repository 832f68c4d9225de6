#pragma once

#include <vector>

#include "interaction/ui_drag.h"
#include "interaction/ui_touch_scale.h"

namespace quillomar {

/// Gathers the touches of a set of buttons, whose events the scene binds to TouchDown, TouchUp and
/// Click.
class ControlPad : public Component {
 public:
  /// The buttons that are held, earliest first.
  std::vector<Ref<UITouchScale>> currentTouch;
  Event<Ref<UITouchScale>> OnTouchDown, OnTouchUp, OnClick;
  /// In every frame, with the earliest button that is still held.
  Event<Ref<UITouchScale>> OnTouchDownHold;

  /// The pad's draggable circle. Its rectangle is taken from the drag.
  Ref<Object> circleRect;
  Ref<UITouchScale> circleTouch;
  Ref<UIDrag> circleDrag;
  float radius = 0;

  void TouchDown(Ref<UITouchScale> touch);
  void TouchUp(Ref<UITouchScale> touch);
  void Click(Ref<UITouchScale> touch);

  void Created() override;
  void Tick() override;
};

}  // namespace quillomar
