/*
 * Sizes the camera so that the design width stays in view: a 1920 by 1080 design gives 5.4 on a
 * 16:9 screen and 7.2 on a 4:3 one.
 */
#include "shell/screen/native2d_camera2d_setting.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace quillomar {

void Native2dCamera2DSetting::Created() {
  if (fixType != FixType::FixWidth) return;
  const Vec2 design(designWidth, designHeight);
  const float screenAspect = screen::size().x / screen::size().y;
  object()->Get<Camera>()->SetOrthographicSize(design.x / design.y / screenAspect * design.y *
                                               0.005f);
}

}  // namespace quillomar
