#pragma once

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace quillomar {

/// Scales a layer of the world along with a canvas, at a hundred canvas units to its unit.
class Native2DLayerScaler : public Component {
 public:
  /// May be empty.
  Ref<Canvas> referenceCanvas;

  void Started() override {
    if (referenceCanvas) object()->localScale = referenceCanvas->object()->localScale * 100.f;
  }
};

}  // namespace quillomar
