#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/material.h"

namespace quillomar {

/// Hands a rectangle of its object, in world units, to materials whose shaders clip against it.
class ClipMask : public Component {
 public:
  /// In local units.
  Rect maskSize;
  /// Null ones are passed over.
  std::vector<MaterialPtr> maskMaterials;

 protected:
  explicit ClipMask(Rect size) : maskSize(size) {}

  /// The two ways in which a shader takes a rectangle. The second takes no notice of rotation.
  Vec4 WorldCorners(const Rect& local) const;
  Vec4 WorldOriginAndSize(const Rect& local) const;
  void SetOnMaterials(const char* property, Vec4 value) const;
};

}  // namespace quillomar
