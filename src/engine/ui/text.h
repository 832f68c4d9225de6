#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace quillomar {

/// UTF-8 text in Andika, wrapped to the rectangle's width. It knows the marks <b>, <i>,
/// <color=#rrggbb> and <size=n>. Mesh effects do not reach it.
class Text : public Graphic {
 public:
  explicit Text(std::string text = "", int fontSize = 32);
  ~Text() override;

  std::string text;
  /// In canvas units.
  int fontSize;
  /// Where the lines sit in the rectangle: {0, 1} is the top left.
  Vec2 alignment{0.5f, 0.5f};

  /// The width on one line, and the height when wrapped to the rectangle.
  float preferredWidth() const;
  float preferredHeight() const;

  void Draw(Batch& batch, const Affine& toWorld, float alpha) const override;

 private:
  struct Print;
  mutable std::unique_ptr<Print> m_print;
};

namespace tween {

/// Types `text` into the label character by character. Marks take no time and are never cut.
Tween Type(Ref<Text> label, std::string text, float seconds);

}  // namespace tween
}  // namespace quillomar
