#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace quillomar {

class UITouchScale;

/// The scrolling map with its four cakes.
class MapPageViewController : public Component {
 public:
  /// Named "horse_1" to "horse_4". The first one's grandparent is the scrolling content, and its
  /// fourth ancestor has the ScrollView.
  std::vector<Ref<Object>> buttons;
  /// Inactive until a cake is chosen.
  Ref<Object> choosePartical;
  /// Counts the calls of `rateus`.
  int i = 0;

  /// Scrolls the map into place, and only then lets it be touched.
  void StartIntro() { StartRoutine(Intro()); }
  /// Stores the name of `go` as the cake to make, and goes to the level.
  void Choose(Ref<Object> go);
  /// Nothing takes this blocker away again, so the map leaves it unbound.
  void OnStepClick(Ref<UITouchScale> touch);
  void PlayRandomSounds(const std::string& name);
  /// Asks for a rating on every second call.
  void rateus();
  /// Takes the touch event of a sprite layer. The map has no sprites to tap, so it does nothing.
  template <class TouchEvent>
  void OnClick(const TouchEvent&) {}

  /// For the caller to start.
  static Routine DelayCallBack(float delay, Callback callback) {
    return After(delay, std::move(callback));
  }

 private:
  Routine Intro();
  Routine LoadLevel();
};

}  // namespace quillomar
