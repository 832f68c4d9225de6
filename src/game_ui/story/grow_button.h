#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

namespace quillomar {

/// Springs a button up to its full size, from when on it takes taps.
inline Tween GrowButton(Ref<Graphic> button, float seconds) {
  return tween::Scale(button, 1, seconds).Eased(Ease::OutBack).OnComplete([button] {
    button->raycastTarget = true;
  });
}

/// Shrinks a button to nothing at once, even while it grows.
inline void CollapseButton(Ref<Graphic> button) {
  tween::Stop(button->object());
  button->object()->localScale = {0, 0, 0};
}

}  // namespace quillomar
