#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/pixels.h"

namespace quillomar::gpu {

/// How much a part of a picture hides of what is behind it, from least to most.
enum class Opacity : std::uint8_t { Clear, Mixed, Solid };

/// A coarse map of where a texture is clear and where solid. In doubt, it says Mixed. Rectangles
/// are in pixels from the bottom left.
class Silhouette {
 public:
  Silhouette() = default;
  explicit Silhouette(const Pixels& pixels);
  Silhouette(int width, int height, Opacity everywhere);

  /// What lies outside the texture counts as its nearest edge.
  Opacity In(const Rect& area) const;
  /// For when something has been drawn there.
  void Forget(const Rect& area);

 private:
  glm::ivec2 BlockAt(Vec2 pixel) const;

  glm::ivec2 m_size{1, 1};
  std::vector<Opacity> m_blocks{Opacity::Mixed};
};

/// Of one alpha from 0 to 255.
constexpr Opacity OpacityOf(int alpha) {
  return alpha == 0 ? Opacity::Clear : alpha == 255 ? Opacity::Solid : Opacity::Mixed;
}

}  // namespace quillomar::gpu
