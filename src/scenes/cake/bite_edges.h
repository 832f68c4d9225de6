#pragma once

#include "engine/render/mesh_renderer.h"

namespace quillomar::Level1 {

/// The sponge behind the photo that is being eaten. Each bite takes a little less from it than from
/// the photo, which leaves a rim: the bite goes into a cake and not through a sheet of paper. It is
/// whole again whenever it is switched on.
class BiteEdges : public Component {
 public:
  /// The parent of the bare layers, which lend it their shapes, colours and pores.
  Ref<Object> layers;
  /// The photo's pen, and its width in world units.
  TexturePtr bite;
  float biteSize = 1;
  /// Around its object, in world units.
  Vec2 size{1, 1};
  int sortingOrder = 0;

  void Created() override;
  void Enabled() override;
  void Tick() override;

 private:
  /// Paints `picture` over a rectangle of the world.
  void Paint(const Texture& picture, const Rect& where, Color color, BlendFactor src);

  TexturePtr m_sponge;
};

}  // namespace quillomar::Level1
