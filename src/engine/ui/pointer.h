#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// One record lasts from a press to its release, so what a handler writes into it stays.
struct PointerEvent {
  /// Screen points.
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  /// The movement since the frame before.
  Vec2 delta{0, 0};
  /// Set once the pointer has gone 10 pixels. A handler that sets it sooner gets drag events from
  /// the next movement on, and no begin-drag.
  bool dragging = false;
  /// The object whose graphic was pressed.
  Ref<Object> pressed;
};

// A component takes pointer events by also deriving from these. An event climbs from the graphic
// that was hit to the first object with an enabled handler of its kind, and all of that object's
// enabled handlers receive it. At a release the order is up, click, end-drag.

class PressHandler {
 public:
  virtual void OnPointerDown(PointerEvent&) {}
  /// Goes to the pressed object wherever the release is.
  virtual void OnPointerUp(PointerEvent&) {}
  /// A release over the pressed object, unless an ancestor took the drag or the focus was lost.
  virtual void OnPointerClick(PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(PointerEvent&) {}
  /// Only in frames in which the pointer moved.
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  /// The dragging pointer is no longer over this object or anything below it.
  virtual void OnPointerExit(PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// Lets a component refuse hits on the graphics of its object and of all below it.
class HitFilter {
 public:
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

 protected:
  ~HitFilter() = default;
};

namespace ui {

/// The object of the topmost graphic that takes hits at a screen point, transparent or not.
/// The hit filters on `unfiltered` itself are not asked.
Ref<Object> Raycast(Vec2 screenPoint, Ref<Object> unfiltered = {});
/// Whether the point is on a graphic of `object` or below it, whatever else may cover that.
bool IsOver(Ref<Object> object, Vec2 screenPoint);
/// Where a screen point lies in the world, at the depth of `object`.
Vec3 ScreenToPlane(const Object& object, Vec2 screenPoint);

// For the frame loop.
void DispatchPointer();
void Layout();

}  // namespace ui
}  // namespace quillomar
