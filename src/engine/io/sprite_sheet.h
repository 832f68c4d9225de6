#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace quillomar {

struct SpriteSheet {
  /// In the order and with the names of the description.
  std::vector<SpritePtr> frames;
  /// What is wrong with the description. A sheet with an error has no frames.
  std::string error;
};

/// Cuts `texture` up by an XML description: a "TextureAtlas" whose children have a "name", and an
/// "x", "y", "width" and "height" that count from the picture's top left.
SpriteSheet ReadSpriteSheet(std::string_view xml, const TexturePtr& texture, float pixelsPerUnit);

}  // namespace quillomar
