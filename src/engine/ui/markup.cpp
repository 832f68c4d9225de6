/*
 * Splits marked-up text into letters with their styles, and cuts it at a letter without breaking
 * its marks. A Reader consumes the text from the front and keeps a stack of the open marks. The
 * cutting functions read `count` letters, find the place from the bytes left, and close or reopen
 * what is on the stack. Letters and marks are views, so the text must outlive them.
 */
#include "engine/ui/markup.h"

#include <algorithm>
#include <charconv>

namespace quillomar::markup {
namespace {

constexpr std::uint32_t kLargestSize = 300;

std::optional<std::uint32_t> Number(std::string_view digits, int base) {
  std::uint32_t number = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
  // The digits must fill the whole view: "12px", an empty view and a number too large for 32 bits
  // all give nothing.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// `style` under an opening mark such as "size=20"; nothing when that is no mark.
std::optional<Style> Marked(Style style, std::string_view mark) {
  if (mark == "b") {
    style.face.bold = true;
  } else if (mark == "i") {
    style.face.italic = true;
  } else if (mark.starts_with("size=") && Number(mark.substr(5), 10)) {
    // Larger sizes are lowered to the limit, which also keeps the cast to int in range.
    style.face.size = static_cast<int>(std::min(*Number(mark.substr(5), 10), kLargestSize));
  } else if (mark.starts_with("color=#") && mark.size() == 13 && Number(mark.substr(7), 16)) {
    style.color = Color::Hex(*Number(mark.substr(7), 16));
  } else {
    return std::nullopt;
  }
  return style;
}

class Reader {
 public:
  Reader(std::string_view text, int fontSize) : m_rest(text), m_plain{{fontSize}, {}} {}

  std::optional<Letter> Next() {
    while (TakeMark()) continue;
    if (m_rest.empty()) return std::nullopt;
    // Bytes of the form 10xxxxxx continue a UTF-8 letter. The first byte is taken whatever it is,
    // so malformed text still moves on.
    std::size_t length = 1;
    while (length < m_rest.size() && (m_rest[length] & 0xc0) == 0x80) ++length;
    const Letter letter{m_rest.substr(0, length), style()};
    m_rest.remove_prefix(length);
    return letter;
  }

  std::size_t bytesLeft() const { return m_rest.size(); }

  std::string OpeningMarks() const {
    std::string marks;
    for (const Open& open : m_open) marks += "<" + std::string(open.mark) + ">";
    return marks;
  }

  std::string ClosingMarks() const {
    std::string marks;
    // Each goes in front, so the innermost closes first: <b><i> gives </i></b>.
    for (const Open& open : m_open) marks.insert(0, "</" + std::string(open.name) + ">");
    return marks;
  }

 private:
  struct Open {
    std::string_view mark, name;
    // The complete style at this depth, so popping the mark brings back the one before.
    Style style;
  };

  Style style() const { return m_open.empty() ? m_plain : m_open.back().style; }

  bool TakeMark() {
    const std::size_t end = m_rest.starts_with('<') ? m_rest.find('>') : m_rest.npos;
    if (end == m_rest.npos) return false;
    const std::string_view mark = m_rest.substr(1, end - 1);
    // Only the innermost mark can be closed. In "<b><i>x</b>" the last four characters are read as
    // letters.
    if (mark.starts_with('/') && !m_open.empty() && mark.substr(1) == m_open.back().name) {
      m_open.pop_back();
    } else if (const std::optional<Style> marked = Marked(style(), mark)) {
      m_open.push_back({mark, mark.substr(0, mark.find('=')), *marked});
    } else {
      return false;
    }
    m_rest.remove_prefix(end + 1);
    return true;
  }

  std::string_view m_rest;
  Style m_plain;
  std::vector<Open> m_open;
};

}  // namespace

std::vector<Letter> Read(std::string_view text, int fontSize) {
  std::vector<Letter> letters;
  Reader reader(text, fontSize);
  while (const std::optional<Letter> letter = reader.Next()) letters.push_back(*letter);
  return letters;
}

std::string FirstLetters(std::string_view text, int count) {
  Reader reader(text, 0);
  while (count > 0 && reader.Next()) --count;
  // Marks are taken only ahead of a letter, so one letter of "<b>ab</b>" leaves "b</b>" unread,
  // and the result is "<b>a</b>".
  return std::string(text.substr(0, text.size() - reader.bytesLeft())) + reader.ClosingMarks();
}

std::string LettersAfter(std::string_view text, int count) {
  Reader reader(text, 0);
  while (count > 0 && reader.Next()) --count;
  const std::string_view rest = text.substr(text.size() - reader.bytesLeft());
  const std::string reopened = reader.OpeningMarks() + std::string(rest);
  // Asked last, because Next moves the reader and may change its open marks. When only marks
  // remain, there is no letter and the result is empty.
  return reader.Next() ? reopened : "";
}

}  // namespace quillomar::markup
