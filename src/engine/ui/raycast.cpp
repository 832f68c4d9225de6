/*
 * Finds the object under a screen point by repeating the walk that drawing uses. Raycast tries the
 * live canvases from the top down and stops at the first hit, while IsOver searches one object's
 * branch on its own canvas. Both go through TopmostHit, which compares shapes in world space but
 * gives the hit filters the original screen point.
 */
#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/pointer.h"
#include "engine/ui/registry.h"

namespace quillomar::ui {
namespace {

/// The camera that shows a canvas. Overlays have none, and are seen as the stage itself.
Ref<Camera> CameraOf(const Canvas* canvas) {
  return canvas && canvas->overlay ? Ref<Camera>() : Camera::main();
}

Vec2 ToWorld(Ref<Camera> camera, Vec2 screenPoint) {
  if (camera) return camera->ScreenToWorld(screenPoint);
  // The middle of the screen is the origin: three quarters across a canvas 1600 units wide is 0.25
  // * 1600 = 400 canvas units.
  return (screenPoint / screen::size() - 0.5f) * screen::canvasSize() /
         screen::kCanvasUnitsPerWorldUnit;
}

bool Covers(const Rect& rect, const Affine& toWorld, Vec2 point) {
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  // Solves for the local point by cross products, which also works for turned or skewed objects.
  // Axes (2, 0) and (0, 2) with offset (6, 4) give area 4 and the point (3, 2). A zero area means
  // the object is flattened and cannot be hit.
  const float area = cross(toWorld.x, toWorld.y);
  if (area == 0) return false;
  const Vec2 offset = point - Vec2(toWorld.origin);
  return rect.Contains(Vec2(cross(offset, toWorld.y), cross(toWorld.x, offset)) / area);
}

bool PassesFilters(Ref<Object> object, Vec2 screenPoint, Ref<Object> unfiltered) {
  bool passes = true;
  for (; object && passes; object = object->parent()) {
    // Skips this object's own filters only; those of its ancestors are still asked.
    if (object == unfiltered) continue;
    for (const auto& component : object->componentsInPlace()) {
      const auto* filter = dynamic_cast<const HitFilter*>(component.get());
      if (!filter || !component->enabled()) continue;
      Guarded(object, [&] { passes &= filter->IsRaycastLocationValid(screenPoint); });
    }
  }
  return passes;
}

/// Among `top` and what is below it on the same canvas.
Ref<Object> TopmostHit(const Canvas& canvas, const Object& top, Vec2 screenPoint,
                       Ref<Object> unfiltered) {
  const Ref<Camera> camera = CameraOf(&canvas);
  if (camera && !camera->Sees(canvas.object()->position().z)) return {};
  const Vec2 point = ToWorld(camera, screenPoint);
  Ref<Object> hit;
  VisitGraphics(top, [&](const Graphic& graphic, const Inherited& state) {
    // The filters come last, since they climb all the way to the root for each graphic.
    if (graphic.raycastTarget && state.takesHits && (!state.clip || state.clip->Contains(point)) &&
        Covers(graphic.object()->rect(), state.toWorld, point) &&
        PassesFilters(graphic.object(), screenPoint, unfiltered)) {
      // Later graphics are drawn over earlier ones, so the last to pass replaces those before it.
      hit = graphic.object();
    }
  });
  return hit;
}

}  // namespace

Ref<Object> Raycast(Vec2 screenPoint, Ref<Object> unfiltered) {
  std::vector<Ref<Canvas>> canvases = Registry<Canvas>::Live();
  std::ranges::sort(canvases, [](const auto& a, const auto& b) { return a->IsAbove(*b); });
  for (const Ref<Canvas>& canvas : canvases) {
    if (const Ref<Object> hit = TopmostHit(*canvas, *canvas->object(), screenPoint, unfiltered))
      return hit;
  }
  return {};
}

bool IsOver(Ref<Object> object, Vec2 screenPoint) {
  const Ref<Canvas> canvas = object ? object->GetInParents<Canvas>() : nullptr;
  // Passing the object as `unfiltered` keeps its own filters from hiding it. Other canvases are
  // not looked at, so they cannot cover it.
  return canvas && TopmostHit(*canvas, *object, screenPoint, object);
}

Vec3 ScreenToPlane(const Object& object, Vec2 screenPoint) {
  return {ToWorld(CameraOf(object.GetInParents<Canvas>().get()), screenPoint), object.position().z};
}

}  // namespace quillomar::ui
