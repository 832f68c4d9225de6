#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace quillomar {

class Batch;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Whether it takes pointer hits, which it does in the whole of its rectangle.
  bool raycastTarget = true;
  MaterialPtr material;

  /// Null is plain white.
  virtual TexturePtr mainTexture() const { return nullptr; }
  /// Builds the triangles in local space, in `color`. Called for each drawing.
  virtual void OnPopulateMesh(Mesh& mesh) const;
  /// The mesh after the object's MeshEffects.
  Mesh BuildMesh() const;
  /// `alpha` is that of the groups above it.
  virtual void Draw(Batch& batch, const Affine& toWorld, float alpha) const;
};

/// Changes the mesh of the graphic on the same object.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) const = 0;
};

}  // namespace quillomar
