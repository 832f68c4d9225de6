/*
 * Measures the main camera's view in world units, looking the camera up afresh on each call.
 */
#include "shell/screen/native2d_screen_util.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace quillomar {
namespace {

// Half a screen beyond the lower-left corner is one whole view from the centre.
Vec2 ScreenExtent() { return -Vec2(Camera::main()->ScreenToWorld(screen::size() * -0.5f)); }

}  // namespace

float Native2dScreenUtil::GetScreenWidth() { return ScreenExtent().x; }

float Native2dScreenUtil::GetScreenHeight() { return ScreenExtent().y; }

Vec2 Native2dScreenUtil::PointAt(Vec2 side) {
  const Ref<Camera> camera = Camera::main();
  return Vec2(camera->object()->position()) + side * camera->view().size() / 2.f;
}

}  // namespace quillomar
