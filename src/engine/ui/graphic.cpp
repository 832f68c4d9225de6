/*
 * Builds a mesh, by default one quad over the object's rectangle, passes it through the enabled
 * effects in turn and gives it to the batch.
 */
#include "engine/ui/graphic.h"

#include "engine/render/batch.h"

namespace quillomar {

void Graphic::OnPopulateMesh(Mesh& mesh) const {
  mesh.AddQuad(object()->rect(), {0, 0, 1, 1}, color);
}

Mesh Graphic::BuildMesh() const {
  Mesh mesh;
  OnPopulateMesh(mesh);
  for (const Ref<MeshEffect>& effect : object()->GetAll<MeshEffect>()) {
    if (effect->enabled()) effect->ModifyMesh(mesh);
  }
  return mesh;
}

void Graphic::Draw(Batch& batch, const Affine& toWorld, float alpha) const {
  Mesh mesh = BuildMesh();
  // After the effects, so that vertices they add fade too.
  for (Vertex& vertex : mesh.vertices) vertex.color.a *= alpha;
  batch.AddMesh(mesh, toWorld, mainTexture().get(), material.get());
}

}  // namespace quillomar
