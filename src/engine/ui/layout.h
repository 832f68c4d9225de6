#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// A component that places or sizes things in the layout pass of each frame, children first.
class LayoutElement : public Component {
 public:
  /// Also for a scene to call, when it needs the result at once.
  virtual void Arrange() = 0;

  void Created() override;
};

/// Lines up the active children, each at its own size, centred across the line.
class LayoutGroup : public LayoutElement {
 public:
  float spacing = 0;
  /// Before the first child and after the last.
  float padding = 0;
  /// Makes its own rectangle as long as the line.
  bool fitsContent = false;

  void Arrange() override;

 protected:
  explicit LayoutGroup(int axis) : m_axis(axis) {}

 private:
  int m_axis;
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
