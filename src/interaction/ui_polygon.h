#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace quillomar {

/// An image that takes hits only inside the polygon collider beside it.
class UIPolygon : public Image, public HitFilter {
 public:
  using Image::Image;

  Ref<PolygonCollider> polygon() const {
    if (!_polygon) _polygon = object()->Get<PolygonCollider>();
    return _polygon;
  }

  bool IsRaycastLocationValid(Vec2 screenPoint) const override {
    const Ref<PolygonCollider> outline = polygon();
    return raycastTarget && outline && outline->enabled() &&
           outline->Contains(ui::ScreenToPlane(*object(), screenPoint));
  }

 private:
  mutable Ref<PolygonCollider> _polygon;
};

}  // namespace quillomar
