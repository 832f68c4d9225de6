/*
 * Decides what part of the world a camera shows, converts points between world and screen, and
 * draws the view into a texture. Conversions and drawing both rest on view(), so they agree on
 * size and position. Cameras share one list, newest last, in which main() looks for the tag.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/render/gpu/pass.h"
#include "engine/render/renderer.h"

namespace quillomar {
namespace {

constexpr const char* kMainTag = "MainCamera";

struct Cameras {
  std::vector<Ref<Camera>> oldestFirst;
};

}  // namespace

Ref<Camera> Camera::CreateMain() {
  const Ref<Object> object = Object::Create("Main Camera");
  object->tag = kMainTag;
  object->SetLocalPosition({0, 0, -kDistance});
  const Ref<Camera> camera = object->Add<Camera>();
  // The rest of the scene may ask for it while it is being built.
  camera->Enlist();
  return camera;
}

Ref<Camera> Camera::main() {
  const std::vector<Ref<Camera>>& cameras = Service<Cameras>().oldestFirst;
  // The tag is read at each call, so retagging an object takes effect at once. Destroyed cameras
  // are skipped.
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if (*camera && (*camera)->object()->tag == kMainTag) return *camera;
  }
  return {};
}

float Camera::orthographicSize() const {
  return m_size.value_or(screen::canvasSize().y / screen::kCanvasUnitsPerWorldUnit / 2);
}

Rect Camera::view() const {
  const Vec2 canvas = screen::canvasSize();
  const float height = 2 * orthographicSize();
  // The width follows the shape of the canvas: size 5 on a canvas of 1600 by 900 gives a height of
  // 10 and a width of about 17.8.
  return Rect::Around(object()->position(), {height * canvas.x / canvas.y, height});
}

bool Camera::Sees(float z) const {
  // Both ends count. From z = -30 with the default clips, it sees z from -29.7 to 970.
  const float distance = z - object()->position().z;
  return distance >= nearClip && distance <= farClip;
}

bool Camera::Shows(const Renderer& renderer) const {
  const Object& shown = *renderer.object();
  return !renderer.overlay && InMask(shown.layer, layers) && Sees(shown.position().z);
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  // The middle of the screen is the camera's position. With a screen of 800 by 600 and a view of
  // 16 by 12, the point (600, 300) lies 200 pixels, or 4 units, to the right.
  const Vec2 fromCenter = Vec2(screenPoint) - screen::size() / 2.f;
  return object()->position() + Vec3(fromCenter * view().size() / screen::size(), screenPoint.z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 offset = world - object()->position();
  return {Vec2(offset) * screen::size() / view().size() + screen::size() / 2.f, offset.z};
}

void Camera::RenderInto(Texture& target) const {
  gpu::Pass pass(target);
  pass.SetView(view());
  for (const Renderer* renderer : Renderer::InDrawingOrder()) {
    if (Shows(*renderer)) pass.Add(*renderer);
  }
  pass.Submit();
}

void Camera::Created() { Enlist(); }

void Camera::Enlist() {
  std::vector<Ref<Camera>>& cameras = Service<Cameras>().oldestFirst;
  // CreateMain enlists a camera that Created enlists again, so it first removes itself. It ends up
  // last, as the newest.
  std::erase_if(cameras, [this](Ref<Camera> camera) { return !camera || camera.get() == this; });
  cameras.push_back(this);
}

}  // namespace quillomar
