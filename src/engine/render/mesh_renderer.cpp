/*
 * Draws a shared mesh at its object's place, with an optional texture of its own.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/batch.h"

namespace quillomar {

void MeshRenderer::Draw(Batch& batch) const {
  if (!mesh) return;
  const Affine toWorld = object()->localToWorld();
  if (!texture || !material) return batch.AddMesh(*mesh, toWorld, texture.get(), material.get());
  // The texture goes into a copy, because other renderers may share the material.
  Material own = *material;
  own.SetTexture("_MainTex", texture);
  batch.AddMesh(*mesh, toWorld, nullptr, &own);
}

void MeshRenderer::CopyTo(Object& copy) const {
  const Ref<MeshRenderer> twin = copy.Add<MeshRenderer>();
  CopySortingTo(*twin);
  // The twin shares the mesh itself, so later edits to its vertices show in both.
  twin->mesh = mesh;
  twin->material = material;
  twin->texture = texture;
}

}  // namespace quillomar
