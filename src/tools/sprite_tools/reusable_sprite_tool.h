#pragma once

#include "engine/animation/emitter.h"
#include "tools/sprite_tools/sprite_tool.h"

namespace quillomar {

/// The looks and sounds of the sprite tools that may be picked up again and again.
class ReusableSpriteTool : public SpriteTool {
 public:
  /// Shown while dragging.
  SpritePtr usedSprite;
  /// The dragging sound loops; the last is a voice, which speaks as a drag begins.
  std::string beginDragSoundPath, draggingSoundPath, hoverSoundPath, startDragSoundTipPath;
  Ref<Emitter> dragingParticle;
  /// Hidden by the first drag; and shown during each.
  std::vector<Ref<Object>> tips, draggingTips;

  void OnBeginDragAction(Ref<SpriteDrag> drag) override;
  void OnEndDragAction(Ref<SpriteDrag> drag) override;

  void Disabled() override { OnEndDragAction(m_drag); }

 protected:
  void ShowDraggingTips(bool shown);
};

}  // namespace quillomar
