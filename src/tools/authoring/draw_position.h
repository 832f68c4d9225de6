#pragma once

#include "engine/core/input.h"
#include "engine/render/camera.h"

namespace quillomar {

/// Keeps its object under the pointer, in the plane of the main camera.
class DrawPosition : public Component {
 public:
  void Tick() override {
    object()->SetPosition(Camera::main()->ScreenToWorld(input::pointerPosition()));
  }
};

}  // namespace quillomar
