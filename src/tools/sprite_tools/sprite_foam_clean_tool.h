#pragma once

#include "engine/animation/emitter.h"
#include "tools/sprite_tools/sprite_foam_tool.h"

namespace quillomar {

/// A shower that washes off the foam of a SpriteFoamTool. `onComplete` comes when it is home again.
class SpriteFoamCleanTool : public SpriteGoalTool {
 public:
  /// Shown from the pick-up until the tool is back.
  SpritePtr used;
  Ref<Emitter> dragParticle;
  Ref<SpriteFoamTool> foamTool;
  float triggerRadius = 0.5f;
  /// The highest local y to which it can be lifted.
  float maxY = 0;
  /// A voice, which speaks as a drag begins.
  std::string startDragSoundTipPath;

  /// Sends the shower home for good: it loses its collider.
  void Over();

  void OnBeginDragAction(Ref<SpriteDrag> drag) override;
  void OnDragAction(Ref<SpriteDrag> drag) override;
  void OnEndDragAction(Ref<SpriteDrag> drag) override;
  void OnTweenBackAction(Ref<SpriteDrag> drag) override;

 private:
  void TurnOff();

  bool m_isOver = false;
};

}  // namespace quillomar
