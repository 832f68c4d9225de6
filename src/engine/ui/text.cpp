/*
 * Turns a label's marked-up text into placed pictures and draws them. Typeset breaks the text into
 * lines; Print renders each run and keeps the sprites beside the inputs they were made from, so
 * Draw rebuilds them only when one of those inputs differs. The label's own colour and alpha are
 * applied while drawing and cause no rebuild. The typing tween works from outside, by assigning
 * longer and longer beginnings of the text to the label.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <limits>

#include "engine/core/screen.h"
#include "engine/render/batch.h"
#include "engine/ui/typesetting.h"

namespace quillomar {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
/// On a coarse display letters are made finer than its pixels, to stay crisp between two of them.
constexpr float kLeastPixelsPerUnit = 2;

/// A rectangle without a width, such as a label's that was never given one, does not wrap.
float WrapWidth(const Rect& rect) { return rect.width > 0 ? rect.width : kEndless; }

float Height(const std::vector<ui::TextLine>& lines) {
  float height = 0;
  for (const ui::TextLine& line : lines) height += line.height;
  return height;
}

}  // namespace

/// The pictures of the writing, kept for as long as what they were made from stays the same.
struct Text::Print {
  // Whatever the pieces depend on belongs here: an input left out could change without Draw
  // noticing, and the old pictures would stay.
  struct Source {
    std::string text;
    int fontSize;
    Rect rect;
    Vec2 alignment;
    float pixelsPerUnit;

    bool operator==(const Source&) const = default;
  };
  struct Piece {
    SpritePtr sprite;
    Rect rect;
    // Empty where the writing has no colour of its own and takes the label's.
    std::optional<Color> color;
  };

  explicit Print(const Source& from) : source(from) {
    const auto lines = ui::Typeset(from.text, from.fontSize, WrapWidth(from.rect));
    // Heights grow upwards, so lines are set from the top down. In a rectangle 100 high from y =
    // 0, text 40 high starts at 100 - 60 * 0.5 = 70 when centred, and at 100 with alignment 1.
    float top = from.rect.max().y - (from.rect.height - Height(lines)) * (1 - from.alignment.y);
    for (const ui::TextLine& line : lines) {
      const float left = from.rect.x + (from.rect.width - line.width) * from.alignment.x;
      for (const ui::TextRun& run : line.runs) {
        auto [texture, rect] = font::Render(run.text, run.style.face, from.pixelsPerUnit);
        rect.x += left + run.x;
        rect.y += top - line.baseline;
        // A run without a texture adds no piece, but its width has already counted in the layout.
        if (texture) pieces.push_back({Sprite::Whole(texture), rect, run.style.color});
      }
      top -= line.height;
    }
  }

  Source source;
  std::vector<Piece> pieces;
};

Text::Text(std::string text, int fontSize) : text(std::move(text)), fontSize(fontSize) {}
Text::~Text() = default;

float Text::preferredWidth() const {
  float width = 0;
  for (const auto& line : ui::Typeset(text, fontSize, kEndless))
    width = std::max(width, line.width);
  return width;
}

float Text::preferredHeight() const {
  return Height(ui::Typeset(text, fontSize, WrapWidth(object()->rect())));
}

void Text::Draw(Batch& batch, const Affine& toWorld, float alpha) const {
  // Pixels per canvas unit: 2160 pixels over a canvas 1080 high give 2, and 1080 pixels give 1,
  // which is raised to 2.
  const float density = std::max(screen::size().y / screen::canvasSize().y, kLeastPixelsPerUnit);
  const Print::Source source{text, fontSize, object()->rect(), alignment, density};
  if (!m_print || m_print->source != source) m_print = std::make_unique<Print>(source);
  for (const Print::Piece& piece : m_print->pieces) {
    // Marks choose only the colour; the alpha comes from the label and the caller even for marked
    // writing.
    const Color ink = piece.color.value_or(color).WithAlpha(color.a * alpha);
    batch.AddSprite(*piece.sprite, piece.rect, toWorld, ink, material.get());
  }
}

Tween tween::Type(Ref<Text> label, std::string text, float seconds) {
  const auto letters = static_cast<float>(markup::Read(text, label->fontSize).size());
  return Tween(label, seconds, [=](bool) -> Tween::Writer {
    return [=](float progress) {
      // Rounds to the nearest letter: 10 letters at progress 0.25 show 3. At the end the whole
      // text is assigned, marks included.
      const int count = static_cast<int>(letters * progress + 0.5f);
      label->text = progress >= 1 ? text : markup::FirstLetters(text, count);
    };
  });
}

}  // namespace quillomar
