#pragma once

#include "engine/tween/tweens.h"
#include "tools/masks/sprite_mask.h"
#include "tools/masks/sprite_texture_rect_mask.h"

namespace quillomar {

/// Takes a mask's rectangle to `targetRect`, to wipe a picture in or out.
template <class Mask>
class MaskTweener : public Component {
 public:
  Rect targetRect;
  float tweenTime = 1;
  float tweenDelay = 0;
  /// The one on the same object when empty, from the start on.
  Ref<Mask> mask;
  Event<> OnComplete;

  Rect getMaskRect() const { return mask->maskSize; }
  void setMaskRect(Rect rect) { mask->maskSize = rect; }

  void play() { play(tweenTime); }
  void play(float time, Ease e = Ease::Linear) {
    const auto get = [this] { return Numbers(getMaskRect()); };
    const auto set = [this](Vec4 v) { setMaskRect({v.x, v.y, v.z, v.w}); };
    tween::Value(this, get, set, Numbers(targetRect), time)
        .Delayed(tweenDelay)
        .Eased(e)
        .OnComplete([this] { OnComplete.Raise(); });
  }

  void Started() override {
    if (!mask) mask = object()->template Get<Mask>();
  }

 private:
  static Vec4 Numbers(const Rect& rect) { return {rect.min(), rect.size()}; }
};

using SpriteMaskTweener = MaskTweener<SpriteMask>;
using SpriteTextureRectMaskTweener = MaskTweener<SpriteTextureRectMask>;

}  // namespace quillomar
