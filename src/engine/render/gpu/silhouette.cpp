/*
 * Sums up a picture's alpha in square blocks, so that asking whether a rectangle is clear or solid
 * need not look at pixels. A map is built from pixels or with one value everywhere; In reads it,
 * and Forget turns blocks to Mixed once their content has changed.
 */
#include "engine/render/gpu/silhouette.h"

#include <algorithm>

namespace quillomar::gpu {
namespace {

constexpr int kBlock = 8;

Opacity OfBlock(const Pixels& pixels, int left, int bottom) {
  const int right = std::min(left + kBlock, pixels.width);
  const int top = std::min(bottom + kBlock, pixels.height);
  std::uint8_t inAny = 0, inAll = 255;
  for (int y = bottom; y < top; ++y) {
    // The rows are stored from the top, while y counts from the bottom.
    const std::uint8_t* row = &pixels.rgba[std::size_t{4} * (pixels.height - 1 - y) * pixels.width];
    for (int x = left; x < right; ++x) {
      inAny |= row[4 * x + 3];
      inAll &= row[4 * x + 3];
    }
  }
  // OR and AND agree only if every alpha in the block is the same. With 0 and 255 they are 255 and
  // 0, so the block is Mixed.
  return inAny == inAll ? OpacityOf(inAll) : Opacity::Mixed;
}

}  // namespace

// Sizes round up: 20 pixels make (20 + 7) / 8 = 3 blocks, the last only partly filled.
Silhouette::Silhouette(int width, int height, Opacity everywhere)
    : m_size((glm::ivec2(width, height) + kBlock - 1) / kBlock),
      m_blocks(m_size.x * m_size.y, everywhere) {}

Silhouette::Silhouette(const Pixels& pixels)
    : Silhouette(pixels.width, pixels.height, Opacity::Mixed) {
  for (int y = 0; y < m_size.y; ++y) {
    for (int x = 0; x < m_size.x; ++x) {
      m_blocks[y * m_size.x + x] = OfBlock(pixels, x * kBlock, y * kBlock);
    }
  }
}

Opacity Silhouette::In(const Rect& area) const {
  const glm::ivec2 first = BlockAt(area.min()), last = BlockAt(area.max());
  const Opacity opacity = m_blocks[first.y * m_size.x + first.x];
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      // The first block that differs settles it.
      if (m_blocks[y * m_size.x + x] != opacity) return Opacity::Mixed;
    }
  }
  return opacity;
}

void Silhouette::Forget(const Rect& area) {
  const glm::ivec2 first = BlockAt(area.min()), last = BlockAt(area.max());
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) m_blocks[y * m_size.x + x] = Opacity::Mixed;
  }
}

glm::ivec2 Silhouette::BlockAt(Vec2 pixel) const {
  // Clamping keeps the index inside the map. An upper edge right on a block's border also counts
  // the next block, which at worst gives Mixed.
  return glm::clamp(pixel / static_cast<float>(kBlock), Vec2(0), Vec2(m_size - 1));
}

}  // namespace quillomar::gpu
