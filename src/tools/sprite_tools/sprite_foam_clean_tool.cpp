/*
 * Washes foam off another tool's zone as it is dragged, until none is left. Over then locks the
 * drag and sends the tool home, and completion is reported only on arrival.
 */
#include "tools/sprite_tools/sprite_foam_clean_tool.h"

#include <algorithm>

#include "tools/tool_sounds.h"

namespace quillomar {

void SpriteFoamCleanTool::OnBeginDragAction(Ref<SpriteDrag>) {
  PickUp(used, Sound::EndsWithScene);
  if (dragParticle) dragParticle->Play();
  tool_sounds::PlayTracked(nullptr, startDragSoundTipPath, false);
}

void SpriteFoamCleanTool::OnDragAction(Ref<SpriteDrag> drag) {
  const Vec3 place = drag->dragTarget->localPosition();
  // The height is capped before the trigger point is read, so foam is washed off where the tool is
  // really shown. With maxY at 0, a y of 0.4 becomes 0.
  drag->dragTarget->SetLocalPosition({place.x, std::min(place.y, maxY), place.z});
  foamTool->RemoveFoam(drag->triggerPoint(), triggerRadius);
  if (foamTool->IsCleanOver()) Over();
}

void SpriteFoamCleanTool::Over() {
  // Set before the drag is ended, because OnTweenBackAction reads it to decide whether to report.
  m_isOver = true;
  TurnOff();
  m_drag->LockAndEndDrag();
  Destroy(object()->Get<Collider>());
  Show(tip, false);
}

void SpriteFoamCleanTool::OnEndDragAction(Ref<SpriteDrag>) { TurnOff(); }

void SpriteFoamCleanTool::TurnOff() {
  StopDraggingSound();
  Show(draggingTip, false);
  if (dragParticle) dragParticle->Stop();
}

void SpriteFoamCleanTool::OnTweenBackAction(Ref<SpriteDrag>) {
  if (m_isOver) ReportComplete();
  ShowDefaultSprite();
}

}  // namespace quillomar
