#pragma once

#include <optional>

#include "engine/render/gpu/draw_state.h"

namespace quillomar::gpu {

/// What a material's named properties come to for one drawn thing.
struct Shading {
  /// `toPixels` leads from the world to the target, where `scissor` is all that may be drawn on.
  Shading(const Texture* texture, const Material* material, const Affine& toPixels, Rect scissor);

  DrawState state;

  /// The colour that the picture is multiplied by at a vertex of the given colour.
  Color Tint(Color vertexColor) const { return m_usesVertexColor ? m_tint * vertexColor : m_tint; }

 private:
  void ReadPaint(const Material& material);
  void ReadTextureClip(const Material& material, const Affine& toPixels);
  void ClipTo(const Rect& world, const Affine& toPixels);
  void Use(TextureUnit unit, std::shared_ptr<const Texture> texture, Feature feature);

  Color m_tint = kWhite;
  bool m_usesVertexColor = true;
};

/// The whole pixels whose centres lie in a rectangle of the world.
Rect PixelsIn(const Rect& world, const Affine& toPixels);

}  // namespace quillomar::gpu
