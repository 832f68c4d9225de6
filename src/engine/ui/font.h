#pragma once

#include <string>

#include "engine/render/texture.h"

/// Andika, through SDL2_ttf. Without the font's file, writing has no width and no picture.
namespace quillomar::font {

struct Face {
  /// In canvas units.
  int size = 32;
  bool bold = false;
  bool italic = false;

  bool operator==(const Face&) const = default;
};

/// In canvas units, the same on every display, so that lines break alike everywhere.
float Width(const std::string& text, const Face& face);

struct Lettering {
  /// White. Null when there is nothing to show.
  TexturePtr texture;
  /// In canvas units from the start of the baseline.
  Rect rect;
};

Lettering Render(const std::string& text, const Face& face, float pixelsPerUnit);

}  // namespace quillomar::font
