/*
 * Converts between straight pixels with rows from the top and premultiplied texels with rows from
 * the bottom, and makes half-size levels from such texels. Both conversions edit the vector they
 * are given, so a moved picture is not copied. Halving belongs after ToTexels: averaged straight
 * colours would let clear pixels tint their neighbours.
 */
#include "engine/render/gpu/texels.h"

#include <algorithm>

namespace quillomar::gpu {

void FlipRows(Pixels& pixels) {
  const auto row = [&](int y) { return pixels.rgba.begin() + 4 * y * pixels.width; };
  for (int y = 0; y < pixels.height / 2; ++y) {
    // With an odd height the middle row stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    std::swap_ranges(row(y), row(y + 1), row(pixels.height - 1 - y));
  }
}

Pixels ToTexels(Pixels pixels) {
  for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int c = 0; c < 3; ++c) pixel[c] = (pixel[c] * alpha + 127) / 255;
  }
  FlipRows(pixels);
  return pixels;
}

Pixels FromTexels(Pixels texels, Rgba8 ground) {
  for (auto texel = texels.rgba.begin(); texel != texels.rgba.end(); texel += 4) {
    const int alpha = texel[3];
    if (alpha == 255) continue;
    for (int c = 0; c < 3; ++c) {
      // The rounded division can pass 255 where a channel exceeds its alpha, and would wrap
      // without the cap.
      texel[c] = alpha == 0 ? ground[c] : std::min((texel[c] * 255 + alpha / 2) / alpha, 255);
    }
  }
  FlipRows(texels);
  return texels;
}

Pixels Halved(const Pixels& texels) {
  const auto at = [&](int x, int y) {
    // Odd sizes repeat their last column or row, so a width of 3 gives 2 texels.
    x = std::min(x, texels.width - 1);
    y = std::min(y, texels.height - 1);
    return &texels.rgba[std::size_t{4} * (y * texels.width + x)];
  };
  Pixels half{(texels.width + 1) / 2, (texels.height + 1) / 2};
  half.rgba.resize(std::size_t{4} * half.width * half.height);
  auto out = half.rgba.begin();
  for (int y = 0; y < texels.height; y += 2) {
    for (int x = 0; x < texels.width; x += 2) {
      const std::uint8_t *a = at(x, y), *b = at(x + 1, y), *c = at(x, y + 1), *d = at(x + 1, y + 1);
      for (int i = 0; i < 4; ++i) *out++ = (a[i] + b[i] + c[i] + d[i] + 2) / 4;
    }
  }
  return half;
}

}  // namespace quillomar::gpu
