#include "interaction/extend_image.h"

namespace quillomar {

void ExtendImage::OnPopulateMesh(Mesh& mesh) const {
  Image::OnPopulateMesh(mesh);
  const Vec2 size = object()->size();
  if (size.x < extend.x || size.y < extend.y) return;
  for (Vertex& vertex : mesh.vertices) vertex.position *= (size - extend) / size;
}

void ExtendImage::SetNativeSize() {
  if (!sprite) return;
  object()->anchorMax = object()->anchorMin;
  object()->sizeDelta = sprite->nativeSize() + extend;
}

}  // namespace quillomar
