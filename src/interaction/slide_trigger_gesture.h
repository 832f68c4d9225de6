#pragma once

#include "interaction/sprite_drag_hover_listener.h"

namespace quillomar {

/// A gesture that is made once: a sprite is slid onto a spot, snaps to it, and both fade away.
class SlideTriggerGesture : public Component {
 public:
  Ref<SpriteDragHoverListener> dragFrom;
  /// The spot, which has a sprite on the same object.
  Ref<Collider> dragTo;
  Event<Ref<SlideTriggerGesture>> OnFinished;

  void SetDragEnable(bool enable) { dragFrom->dragger->touchEnable = enable; }
  /// The drag stays paused from here on, so no release or drop follows.
  void OnHoverEnter(Ref<Object> tool, Ref<Object> target);

  void Started() override;

 private:
  Routine SnapAndFade();
};

}  // namespace quillomar
