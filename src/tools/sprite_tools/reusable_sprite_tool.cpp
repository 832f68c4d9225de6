/*
 * Switches the used sprite, particles, tips and sounds on as a drag begins, and the particles,
 * dragging tips and looping sounds off as it ends. Disabling the component takes the same ending
 * path, so that path also has to work when no drag has begun.
 */
#include "tools/sprite_tools/reusable_sprite_tool.h"

#include "tools/tool_sounds.h"

namespace quillomar {

void ReusableSpriteTool::OnBeginDragAction(Ref<SpriteDrag>) {
  ShowUsedSprite(usedSprite);
  if (dragingParticle) dragingParticle->Play();
  ShowDraggingTips(true);
  for (const Ref<Object>& tip : tips) Show(tip, false);
  tool_sounds::PlayEffect(nullptr, beginDragSoundPath);
  tool_sounds::PlayTracked(nullptr, draggingSoundPath, true);
  tool_sounds::PlayTracked(nullptr, startDragSoundTipPath, false);
}

void ReusableSpriteTool::OnEndDragAction(Ref<SpriteDrag>) {
  if (dragingParticle) dragingParticle->Stop();
  ShowDraggingTips(false);
  // Nothing in this class starts the hover sound. A derived tool may, and stopping it here keeps
  // it from outlasting the drag.
  tool_sounds::Stop(hoverSoundPath);
  tool_sounds::Stop(draggingSoundPath);
}

void ReusableSpriteTool::ShowDraggingTips(bool shown) {
  for (const Ref<Object>& tip : draggingTips) Show(tip, shown);
}

}  // namespace quillomar
