/*
 * Supplies the steps that photo takers combine: rendering a camera or reading the screen, turning
 * a zone into a rectangle, and keeping the canvas out of the picture. PushAway and BringBack must
 * be called in pairs, because they share a count kept in a component on the canvas itself.
 */
#include "game_ui/capture/photograph.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace quillomar::photograph {
namespace {

/// Sits on a canvas, and remembers where it belongs while photos keep it away.
struct Absence : Component {
  // Photos now in progress; the canvas is away while this is above zero.
  int photos = 0;
  float planeDistance = 0;
};

}  // namespace

Pixels Render(const Camera& camera, Vec2 size) {
  const TexturePtr target = Texture::CreateTarget(static_cast<int>(std::lround(size.x)),
                                                  static_cast<int>(std::lround(size.y)));
  // White with zero alpha, so pixels that the camera leaves undrawn stay clear.
  target->Clear(kWhite.WithAlpha(0));
  camera.RenderInto(*target);
  return target->ReadPixels();
}

TexturePtr OfScreen(Rect rect) { return Texture::FromPixels(graphics::ReadScreen().Cropped(rect)); }

Rect ZoneOnScreen(Ref<Object> zone, const Camera& camera) {
  const Vec3 topLeft = camera.WorldToScreen(zone->child(0)->position());
  const Vec3 bottomRight = camera.WorldToScreen(zone->child(1)->position());
  // Screen y grows upwards, so the lower edge comes from the bottom right marker and the upper
  // edge from the top left.
  return Rect::Between({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y});
}

Ref<Canvas> SceneCanvas() { return scene::FindWithTag("Canvas")->Get<Canvas>(); }

void PushAway(Ref<Canvas> canvas) {
  const Ref<Absence> absence = canvas->object()->GetOrAdd<Absence>();
  // Only the first of overlapping photos stores the distance; a second would store 10000 and lose
  // the real one. Two overlapping photos take the count 0, 1, 2, 1, 0, and the last step restores
  // it.
  if (absence->photos++ == 0) absence->planeDistance = canvas->planeDistance();
  canvas->SetPlaneDistance(10000);
  canvas->object()->SendMessage("OnCameraStart");
}

void BringBack(Ref<Canvas> canvas) {
  const Ref<Absence> absence = canvas->object()->Get<Absence>();
  if (--absence->photos == 0) canvas->SetPlaneDistance(absence->planeDistance);
  canvas->object()->SendMessage("OnCameraOver");
}

void Flash() {
  constexpr int kOverPopups = 60;
  const Ref<Object> flash = Object::Create("__temp", SceneCanvas()->object());
  flash->sizeDelta = {2048, 2048};
  const Ref<Canvas> place = flash->Add<Canvas>();
  place->sortingLayer = "UI";
  place->sortingOrder = kOverPopups;
  // The white holds for 0.25 seconds and fades over 0.75, so the object is destroyed after about
  // one second.
  tween::Fade(flash->Add<Image>(), 0, 0.75f).Delayed(0.25f).OnComplete([=] { Destroy(flash); });
}

}  // namespace quillomar::photograph
