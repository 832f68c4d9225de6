#pragma once

#include "engine/render/sprite_renderer.h"
#include "interaction/sprite_drag_base.h"

namespace quillomar {

/// Lets the child pick up a world sprite, carry it about and let it go.
class SpriteDrag : public SpriteDragEvents<SpriteDrag> {
 public:
  /// Off, a drag has all its begin and end events but the target stays put.
  bool moveEnable = true;
  /// Off, the pointer is not looked at.
  bool touchEnable = true;
  /// The target's first sprite, from the start on.
  Ref<SpriteRenderer> spriteRender;
  /// Raised after OnTweenBackAction, and then forgets its listeners.
  Event<Ref<SpriteDrag>> OnTweenBackActionOnce;

  /// The home that the back effects return to, noted when a drag begins.
  Vec3 cachePosition() const { return m_cachePosition; }
  void SetCachePosition(Vec3 position) { m_cachePosition = position; }
  Vec3 cacheScale() const { return m_cacheScale; }
  void SetCacheScale(Vec3 scale) { m_cacheScale = scale; }

  using SpriteDragBase::BackPosition;
  void BackPosition(DragBackEffect effect, float during) { SendBack(effect, during); }

  /// Freezes the drag in progress. Once resumed, it goes on at the next press on the sprite.
  void PauseDragState();
  void ResumeDragState();
  /// Lets go as if the finger had lifted, even when paused.
  void EndDragAndBackPosition();
  void EndDragAndBackPosition(Vec3 newPosition);
  /// For a tool whose work is done: the same, with `canDrag` off.
  void LockAndEndDrag();

  void Started() override;
  void Tick() override;

 private:
  void Announce(Moment moment) override;
  bool follows() const override { return moveEnable; }
  void ReportHover(const Colliders& hits) override;
  void ReportDrop(const Colliders& hits) override;
  void SendBack(DragBackEffect effect, float during) override;

  bool m_isPauseDrag = false;
};

}  // namespace quillomar
