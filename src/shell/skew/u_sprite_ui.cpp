#include "shell/skew/u_sprite_ui.h"

namespace quillomar {

void USpriteUI::OnSpriteChanged() {
  if (sprite()) object()->sizeDelta = size();
}

void USpriteUI::Rebuild() {
  RefreshVertices();
  UpdateVertexColor();
}

void USpriteUI::LateTick() {
  Rebuild();
  if (mesh()) object()->sizeDelta = mesh()->bounds().size();
}

void USpriteUI::OnPopulateMesh(Mesh& drawn) const {
  if (mesh()) drawn = *mesh();
}

}  // namespace quillomar
