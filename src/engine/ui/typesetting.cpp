#include "engine/ui/typesetting.h"

#include <algorithm>
#include <span>

namespace quillomar::ui {
namespace {

// In font sizes. Andika's own line leaves room for stacked accents, and looks double-spaced.
constexpr float kLineHeight = 1.3f;
constexpr float kBaseline = 0.98f;
/// A rectangle made exactly as wide as its text must not wrap it over a rounding.
constexpr float kSlack = 0.01f;

using Letters = std::span<const markup::Letter>;

bool IsSpace(const markup::Letter& letter) { return letter.bytes == " "; }

TextLine SetLine(Letters letters, int fontSize) {
  while (!letters.empty() && IsSpace(letters.back())) letters = letters.first(letters.size() - 1);
  TextLine line;
  for (const markup::Letter& letter : letters) {
    if (line.runs.empty() || line.runs.back().style != letter.style) {
      line.runs.push_back({"", letter.style});
    }
    line.runs.back().text += letter.bytes;
  }
  int tallest = line.runs.empty() ? fontSize : 0;
  for (TextRun& run : line.runs) {
    run.x = line.width;
    line.width += font::Width(run.text, run.style.face);
    tallest = std::max(tallest, run.style.face.size);
  }
  line.height = static_cast<float>(tallest) * kLineHeight;
  line.baseline = static_cast<float>(tallest) * kBaseline;
  return line;
}

/// How many of the letters go on the first line; at least one, if there are any.
std::size_t FirstLineLength(Letters letters, int fontSize, float width) {
  const auto fits = [&](std::size_t count) {
    return SetLine(letters.first(count), fontSize).width <= width + kSlack;
  };
  if (letters.empty() || fits(letters.size())) return letters.size();
  std::size_t length = 0;
  for (std::size_t next = 1; next < letters.size(); ++next) {
    if (!IsSpace(letters[next - 1]) || IsSpace(letters[next])) continue;
    if (!fits(next)) break;
    length = next;
  }
  if (length > 0) return length;
  for (length = 1; length < letters.size() && fits(length + 1);) ++length;
  return length;
}

}  // namespace

std::vector<TextLine> Typeset(std::string_view text, int fontSize, float width) {
  const std::vector<markup::Letter> letters = markup::Read(text, fontSize);
  std::vector<TextLine> lines;
  for (auto start = letters.begin(); start != letters.end();) {
    const auto end = std::ranges::find(start, letters.end(), "\n", &markup::Letter::bytes);
    Letters paragraph(start, end);
    do {
      const std::size_t length = FirstLineLength(paragraph, fontSize, width);
      lines.push_back(SetLine(paragraph.first(length), fontSize));
      paragraph = paragraph.subspan(length);
    } while (!paragraph.empty());
    start = end == letters.end() ? end : end + 1;
  }
  return lines;
}

}  // namespace quillomar::ui
