/*
 * Converts a local rectangle to world units for shaders, as two corners or as origin and size. At
 * scale 2 and position (3, 0), unrotated, a unit square gives (3, 0, 5, 2) or (3, 0, 2, 2).
 */
#include "tools/masks/clip_mask.h"

namespace quillomar {

Vec4 ClipMask::WorldCorners(const Rect& local) const {
  Affine placement = Affine::Rotation(object()->eulerAngles());
  placement.origin = object()->position();
  const Vec2 scale = object()->worldScale();
  return {placement.Point(local.min() * scale), placement.Point(local.max() * scale)};
}

Vec4 ClipMask::WorldOriginAndSize(const Rect& local) const {
  const Vec2 scale = object()->worldScale();
  return {local.min() * scale + Vec2(object()->position()), local.size() * scale};
}

void ClipMask::SetOnMaterials(const char* property, Vec4 value) const {
  for (const MaterialPtr& material : maskMaterials) {
    if (material) material->SetVector(property, value);
  }
}

}  // namespace quillomar
