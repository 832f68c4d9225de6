#pragma once

#include <string>
#include <vector>

#include "engine/ui/markup.h"

namespace quillomar::ui {

/// Writing in one style on one line.
struct TextRun {
  std::string text;
  markup::Style style;
  /// From the start of the line.
  float x = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;
  /// Down from the top of the line.
  float baseline = 0;
};

/// Breaks marked-up text into lines: at line ends, between words, and within a word that is wider
/// than `width` by itself. All is in canvas units.
std::vector<TextLine> Typeset(std::string_view text, int fontSize, float width);

}  // namespace quillomar::ui
