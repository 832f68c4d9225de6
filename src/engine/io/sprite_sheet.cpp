/*
 * Turns an XML atlas description into sprites that share one texture. The sheet is all or nothing:
 * the first bad frame discards those already cut and returns only an error. The texture must not
 * be null.
 */
#include "engine/io/sprite_sheet.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace quillomar {
namespace {

/// NaN unless the whole attribute is a number, read the same way in every locale.
float Number(pugi::xml_node frame, const char* attribute) {
  const std::string_view text = frame.attribute(attribute).value();
  float value = NAN;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" stops at the "p" and gives NaN. A missing attribute is empty text, which ends where it
  // begins, so `value` comes back as the NaN it started with.
  return result.ptr == text.data() + text.size() ? value : NAN;
}

}  // namespace

SpriteSheet ReadSpriteSheet(std::string_view xml, const TexturePtr& texture, float pixelsPerUnit) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) return {{}, parsed.description()};
  const pugi::xml_node atlas = document.child("TextureAtlas");
  if (!atlas) return {{}, "there is no TextureAtlas"};

  SpriteSheet sheet;
  const Vec2 picture = texture->size();
  for (const pugi::xml_node frame : atlas.children()) {
    // Comments and stray text between the frames are nodes too.
    if (frame.type() != pugi::node_element) continue;
    const SpritePtr sprite = Sprite::Whole(texture, {0.5f, 0.5f}, pixelsPerUnit);
    sprite->name = frame.attribute("name").value();
    const float height = Number(frame, "height");
    // The description counts y downwards from the top, while the rect counts up from the bottom.
    // In a picture 256 high, a frame with y 10 and height 40 gets 256 - 10 - 40 = 206.
    const Rect rect{Number(frame, "x"), picture.y - Number(frame, "y") - height,
                    Number(frame, "width"), height};
    // Put this way round so that NaN fails too.
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                        rect.max().x <= picture.x && rect.max().y <= picture.y;
    if (!inside) return {{}, "the frame \"" + sprite->name + "\" does not lie within the picture"};
    sprite->rect = rect;
    sheet.frames.push_back(sprite);
  }
  return sheet;
}

}  // namespace quillomar
