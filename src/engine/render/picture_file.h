#pragma once

#include <optional>
#include <string_view>

namespace quillomar {

struct PictureSize {
  int width = 0, height = 0;
};

/// The size of the picture in a PNG or JPEG file, at a small part of the cost of decoding it.
/// Nothing when the file is cut short, fails a checksum or is too big to draw.
std::optional<PictureSize> InspectPictureFile(std::string_view bytes);

}  // namespace quillomar
