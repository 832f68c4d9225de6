#pragma once

#include "interaction/sprite_drag.h"

namespace quillomar {

/// A tool that is a world sprite. It sits beside a SpriteDrag and listens to it from the start on.
/// Sounds are resource paths, and every picture, sound, tip and particle is optional.
class SpriteTool : public Component {
 public:
  /// The picture that the tool had at the start.
  SpritePtr defaultSprite() const { return m_default; }

  virtual void OnBeginDragAction(Ref<SpriteDrag> drag) = 0;
  virtual void OnDragAction(Ref<SpriteDrag>) {}
  virtual void OnEndDragAction(Ref<SpriteDrag> drag) = 0;
  virtual void OnTweenBackAction(Ref<SpriteDrag>) {}

  void Started() override;

 protected:
  /// A null picture changes nothing.
  void ShowUsedSprite(SpritePtr sprite);
  void ShowDefaultSprite();
  static void Show(Ref<Object> object, bool shown);

  Ref<SpriteDrag> m_drag;

 private:
  Ref<SpriteRenderer> m_render;
  SpritePtr m_default;
};

}  // namespace quillomar
