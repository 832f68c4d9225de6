/*
 * Draws the skewed quad through the canvas batch and fits the object's rectangle to the quad's
 * bounds.
 */
#include "shell/skew/u_sprite_ui.h"

#include "engine/render/batch.h"

namespace quillomar {

void USpriteUI::OnSpriteChanged() {
  if (sprite()) object()->sizeDelta = size();
}

void USpriteUI::Rebuild() {
  ApplySettings();
  UpdateVertexColor();
}

void USpriteUI::Started() {
  RememberRotation();
  Rebuild();
}

void USpriteUI::LateTick() {
  if (mesh()) object()->sizeDelta = mesh()->bounds().size();
  Rebuild();
}

void USpriteUI::Draw(Batch& batch, const Affine& toWorld, float alpha) const {
  if (!mesh()) return;
  // Fading a copy keeps alpha from being multiplied into the lasting mesh again on every draw.
  Mesh quad = *mesh();
  for (Vertex& vertex : quad.vertices) vertex.color.a *= alpha;
  batch.AddMesh(quad, toWorld, mainTexture().get(), material.get());
}

}  // namespace quillomar
