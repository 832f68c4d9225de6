#pragma once

#include "engine/animation/skeleton.h"
#include "engine/ui/image.h"

namespace quillomar {

/// A clock that comes up over the dimmed screen, ticks through one round and goes again.
class CountDownClock : public Component {
 public:
  /// Puts one on the canvas, still invisible.
  static Ref<CountDownClock> Show();

  /// Raised when the clock has gone, as the dimming begins to lift. The object stays.
  Event<Ref<CountDownClock>> OnCountDownDone;
  Ref<Skeleton> clockArmature;
  Ref<Image> bgMask;

  void StartAnimation() { StartRoutine(Appear()); }
  void OnClockCountAnimationDone() { StartRoutine(Disappear()); }

  void Created() override;

 private:
  Routine Appear();
  Routine Disappear();
};

}  // namespace quillomar
