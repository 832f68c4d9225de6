/*
 * Draws the picture smaller than its rectangle by shrinking the finished mesh, so the rectangle
 * keeps its full size.
 */
#include "interaction/extend_image.h"

namespace quillomar {

void ExtendImage::OnPopulateMesh(Mesh& mesh) const {
  Image::OnPopulateMesh(mesh);
  const Vec2 size = object()->size();
  // An empty rectangle would divide by zero below, and a too small one would flip the picture.
  if (object()->rect().empty() || size.x < m_Extend.x || size.y < m_Extend.y) return;
  // A width of 100 with an extend of 20 scales by 0.8, towards the object's origin.
  for (Vertex& vertex : mesh.vertices) vertex.position *= (size - m_Extend) / size;
}

void ExtendImage::SetNativeSize() {
  if (!sprite) return;
  // With the anchors together, `sizeDelta` is the size itself.
  object()->anchorMax = object()->anchorMin;
  object()->sizeDelta = sprite->nativeSize() + m_Extend;
}

}  // namespace quillomar
