#pragma once

#include "engine/ui/scroll_view.h"

namespace quillomar {

/// The arrow at the foot of a bar. It points to where more icons are, and since children tap
/// arrows, a tap brings those into view. At the end of the list it points back to the top.
class ScrollChevron : public Component, public PressHandler {
 public:
  /// Its content hangs from the top.
  Ref<ScrollView> view;
  /// Points down at rest.
  Ref<Object> arrow;
  /// How far a tap scrolls, in canvas units.
  float stride = 0;

  void OnPointerClick(PointerEvent& event) override;
  void LateTick() override;

 private:
  float range() const;
  bool atEnd() const;
};

}  // namespace quillomar
