/*
 * Recolours each vertex by its relative height within the mesh.
 */
#include "shell/scroll/gradient.h"

namespace quillomar {

void Gradient::ModifyMesh(Mesh& mesh) const {
  if (!isActiveAndEnabled() || mesh.vertices.empty()) return;
  const Rect bounds = mesh.bounds();
  for (Vertex& vertex : mesh.vertices) {
    // A mesh without height takes bottomColor throughout, which avoids dividing by zero.
    const float height = bounds.height > 0 ? (vertex.position.y - bounds.y) / bounds.height : 0;
    vertex.color = Lerp(bottomColor, topColor, height);
  }
}

}  // namespace quillomar
