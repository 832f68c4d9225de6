#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"

/// The marks <b>, <i>, <color=#rrggbb> and <size=n>. Anything else in angle brackets is writing.
namespace quillomar::markup {

struct Style {
  font::Face face;
  /// The label's own when there is none.
  std::optional<Color> color;

  bool operator==(const Style&) const = default;
};

struct Letter {
  /// Its UTF-8 bytes, within the text that was read.
  std::string_view bytes;
  Style style;
};

std::vector<Letter> Read(std::string_view text, int fontSize);
/// The text up to its `count`th letter, with the marks that are open there closed.
std::string FirstLetters(std::string_view text, int count);
/// What follows those letters, with the open marks opened again; "" when no letter follows.
std::string LettersAfter(std::string_view text, int count);

}  // namespace quillomar::markup
