#include "engine/render/gpu/silhouette.h"

#include <algorithm>

namespace quillomar::gpu {
namespace {

/// Finer pieces would cost more in triangles than they save in pixels.
constexpr int kBandHeight = 32;
constexpr int kNarrowestGap = 48;
constexpr int kFilterReach = 1;

const std::uint8_t* AlphaOfRow(const Pixels& pixels, int y) {
  return &pixels.rgba[std::size_t{4} * (pixels.height - 1 - y) * pixels.width + 3];
}

bool IsOpaque(const Pixels& pixels) {
  for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) {
    if (pixels.rgba[i] != 255) return false;
  }
  return true;
}

/// Adds a piece for each stretch of columns that show something between two rows.
void AddBand(const Pixels& pixels, int bottom, int top, std::vector<Rect>& pieces) {
  std::vector<std::uint8_t> shown(pixels.width);
  const int end = std::min(top + kFilterReach, pixels.height);
  for (int y = std::max(bottom - kFilterReach, 0); y < end; ++y) {
    const std::uint8_t* alpha = AlphaOfRow(pixels, y);
    for (int x = 0; x < pixels.width; ++x) shown[x] |= alpha[4 * x];
  }
  for (int x = 0; x < pixels.width; ++x) {
    if (!shown[x]) continue;
    const int first = x;
    int last = x;
    for (; x < pixels.width && x - last <= kNarrowestGap; ++x) {
      if (shown[x]) last = x;
    }
    pieces.push_back(Rect::Between({std::max(first - kFilterReach, 0), bottom},
                                   {std::min(last + 1 + kFilterReach, pixels.width), top}));
    x = last;
  }
}

}  // namespace

Silhouette Silhouette::Of(const Pixels& pixels) {
  if (IsOpaque(pixels)) {
    Silhouette whole = Unknown({pixels.width, pixels.height});
    whole.opaque = true;
    return whole;
  }
  Silhouette silhouette;
  for (int y = 0; y < pixels.height; y += kBandHeight) {
    AddBand(pixels, y, std::min(y + kBandHeight, pixels.height), silhouette.pieces);
  }
  Vec2 least(pixels.width, pixels.height), most(0);
  for (const Rect& piece : silhouette.pieces) {
    least = glm::min(least, piece.min());
    most = glm::max(most, piece.max());
  }
  silhouette.bounds = Rect::Between(least, most);
  return silhouette;
}

Silhouette Silhouette::Unknown(Vec2 size) {
  const Rect all = Rect::Between({0, 0}, size);
  return {{all}, all};
}

}  // namespace quillomar::gpu
