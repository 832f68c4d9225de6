#pragma once

#include <string_view>

namespace quillomar {

/// The length of UTF-8 text in 16-bit units, by which captions are paged and bubbles sized.
constexpr int CountCodeUnits(std::string_view text) {
  int units = 0;
  for (const unsigned char byte : text) {
    const bool continues = (byte & 0xc0) == 0x80;
    const bool needsPair = byte >= 0xf0;
    if (!continues) units += needsPair ? 2 : 1;
  }
  return units;
}

}  // namespace quillomar
