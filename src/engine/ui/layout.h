#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace quillomar {

/// A component that places or sizes things in the layout pass of each frame, children first.
class LayoutElement : public Component {
 public:
  /// Also for a scene to call, when it needs the result at once.
  virtual void Arrange() = 0;
  /// The pass skips an element that answers no.
  virtual bool NeedsArranging() const { return true; }

  void Created() override;
};

/// Lines up the active children, each at its own size, centred across the line. They hang from
/// the middle of its left or top edge. It does so again only when the children, their order or
/// their sizes change, so a child may be tweened out of line in between.
class LayoutGroup : public LayoutElement {
 public:
  float spacing = 0;
  /// Before the first child and after the last.
  float padding = 0;
  /// Makes its own rectangle as long as the line.
  bool fitsContent = false;

  void Arrange() override;
  bool NeedsArranging() const override;

 protected:
  explicit LayoutGroup(int axis) : m_axis(axis) {}

 private:
  /// All that the places depend on.
  struct Line {
    float spacing, padding;
    bool fitsContent;
    std::vector<std::pair<Ref<Object>, Vec2>> members;

    bool operator==(const Line&) const = default;
  };

  Line Measure() const;

  int m_axis;
  std::optional<Line> m_arranged;
};

/// From left to right.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

/// From top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1) {}
};

/// Makes the rectangle the largest of its shape that fits the parent's.
class AspectFitter : public LayoutElement {
 public:
  /// Width over height. With 0 or less the rectangle is left alone.
  float aspectRatio = 1;

  void Arrange() override;
};

}  // namespace quillomar
