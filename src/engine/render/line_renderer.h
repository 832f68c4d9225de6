#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace quillomar {

/// A ribbon through points of the world, wherever its object stands.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  /// In world units.
  float width = 0.1f;
  Color color = kWhite;
  /// Its "_MainTex" is stretched along the whole line.
  MaterialPtr material;

  void Draw(Batch& batch) const override;
};

}  // namespace quillomar
