#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace quillomar {

/// Tweezers that show what they hold. They start empty.
class TweezerLogic : public Component {
 public:
  Ref<Image> tweezerItemImage;

  void ClearItem();
  /// At the picture's own size.
  void AddItem(SpritePtr spr);
  /// The same, and then the item's scale is multiplied by `scale`.
  void AddItem(SpritePtr spr, float scale, bool animation = true);
  /// These also take the thing's rotation and material.
  void AddItem(Ref<SpriteRenderer> render) { AddItem(Imitate(*render)); }
  void AddItem(Ref<Image> img) { AddItem(Imitate(*img)); }
  void AddItem(Ref<SpriteRenderer> render, float scale) { AddItem(Imitate(*render), scale); }
  void AddItem(Ref<Image> img, float scale) { AddItem(Imitate(*img), scale); }

  void Started() override { ClearItem(); }

 private:
  /// Answers the thing's picture.
  template <class Thing>
  SpritePtr Imitate(const Thing& thing) {
    tweezerItemImage->object()->SetEulerAngles(thing.object()->eulerAngles());
    tweezerItemImage->material = thing.material;
    return thing.sprite;
  }
};

}  // namespace quillomar
