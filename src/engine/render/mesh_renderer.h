#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace quillomar {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  MaterialPtr material;
  /// This renderer's own "_MainTex", for when the material is shared or missing.
  TexturePtr texture;

  void Draw(Batch& batch) const override;
  void CopyTo(Object& copy) const override;
};

}  // namespace quillomar
