#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// Shows one of its object's children alone.
class DisplayObjects : public Component {
 public:
  static int GetIndexInParent(Ref<Object> child) { return child->siblingIndex(); }

  /// Applied in the next tick. It starts as the index of the first active child.
  int displayIndex = 0;

  /// An index out of range hides every child.
  void ChangeDisplayWithIndex(int index);

  void Started() override;
  void Tick() override;

 private:
  int _displayIndex = 0;
};

}  // namespace quillomar
