#pragma once

#include <vector>

#include "engine/animation/emitter.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "shell/popups/base_pop_up.h"

namespace quillomar {

/// A prize wheel of six sectors that can be spun once. One of the first five prizes wins.
class FinishRewardPopUp : public BasePopUp {
 public:
  Ref<Image> btnSpin;
  /// The wheel.
  Ref<Image> spinContent;
  /// Its children are the prizes, anticlockwise from the pointer.
  Ref<Object> content;
  Curve spineCurveEase;
  std::vector<Ref<Emitter>> particles;
  /// Appears when a prize is won, and takes that prize as its child.
  Ref<Object> finishMask;
  /// Where the prize comes to rest.
  Ref<Object> lightImage;

  void OnClickSpin();
  void PlayParticles(bool play);
  void OnSpinComplete();
  void ShowRewardAnimation();

 private:
  int _rewardIndex = 0;
};

}  // namespace quillomar
