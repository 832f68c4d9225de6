#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace quillomar {

/// A tray that slides in, takes what the tweezers have picked, and slides out. Its slots are the
/// active images below it, and one without a picture is free. It starts hidden.
class TweezerPlate : public Component {
 public:
  /// The anchored x when hidden, and when shown.
  int startPosX = 190;
  int endPosX = -180;

  void Show(Callback callback = nullptr);
  void Hide(Callback callback = nullptr);
  /// Takes a piece of the UI to the middle of the tray, and leaves with it.
  void AddToPlateAndHide(Ref<Object> rect, Callback callback);

  /// The picture tumbles onto the tray from a world position; not at all when no slot is free.
  void AddSpriteToPlate(Vec3 position, SpritePtr spr);
  void AddImageToPlate(Ref<Image> img);
  void AddSpriteRendererToPlate(Ref<SpriteRenderer> render);
  void ClearAllSprite();

  void Created() override { object()->SetActive(false); }

 private:
  std::vector<Ref<Image>> slots() const;
};

}  // namespace quillomar
