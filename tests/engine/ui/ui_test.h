/*
 * Gives UI tests a main camera, a root canvas and a way to fill it. A box carries an Image because
 * that is what makes it a target for raycasts.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace quillomar {

/// A camera and an empty canvas.
class UiTest : public EngineTest {
 protected:
  // Half of the canvas's 640 x 960, and so the place of a box added to it without a position.
  static constexpr Vec2 kMiddle{320, 480};

  static Ref<Object> AddBox(Ref<Object> parent, std::string name, Vec2 size = {100, 100},
                            Vec2 position = {0, 0}) {
    const Ref<Object> box = Object::Create(std::move(name), parent);
    box->sizeDelta = size;
    box->SetAnchoredPosition(position);
    box->Add<Image>();
    return box;
  }

  Ref<Camera> camera = Camera::CreateMain();
  Ref<Object> canvas = Canvas::CreateRoot("Canvas")->object();
};

}  // namespace quillomar
