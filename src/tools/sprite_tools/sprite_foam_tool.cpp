/*
 * Lays foam along the path of a dragged tool and reports progress, both while foam is added and
 * while another tool washes it off. Init supplies the places and allows dragging; without places,
 * AddFoam does nothing. Completion ends the drag, and onComplete waits until the tool is home.
 */
#include "tools/sprite_tools/sprite_foam_tool.h"

#include "tools/tool_sounds.h"

namespace quillomar {

void SpriteFoamTool::Started() {
  SpriteTool::Started();
  if (checkData) Init(checkData);
}

void SpriteFoamTool::Init(ScribbleCheckDataPtr data) {
  TakePlaces(std::move(data));
  // The drag is looked up on the object, so this does not rely on m_drag being set.
  object()->Get<SpriteDrag>()->SetCanDrag(true);
}

void SpriteFoamTool::OnBeginDragAction(Ref<SpriteDrag>) {
  PickUp(used, Sound::OutlivesScene);
  tool_sounds::PlayTracked(nullptr, startDragSoundTipPath, false);
}

void SpriteFoamTool::OnDragAction(Ref<SpriteDrag> drag) {
  if (!m_isComplete) AddFoam(drag->triggerPoint());
}

void SpriteFoamTool::AddFoam(Vec3 worldPos) {
  if (!foamAddContainer || !hasPlaces()) return;
  const bool wasComplete = m_isComplete;
  FoamZone::AddFoam(worldPos);
  const bool justCompleted = m_isComplete && !wasComplete;
  // With a complete rate of 0.9, a share of 0.5 is reported as 0.6 and a share of 0.9 would give
  // 1. The call that completes the foam reports no progress.
  if (onProgress && !justCompleted) onProgress(foamedShare() + (1 - addFoamCompleteRate));
}

void SpriteFoamTool::RemoveFoam(Vec3 worldPos, float radius) {
  FoamZone::RemoveFoam(worldPos, radius);
  // Counts the other way while washing: a quarter still foamed gives 0.75.
  if (onProgress && hasPlaces()) onProgress(1 - foamedShare());
}

void SpriteFoamTool::OnFoamComplete() {
  object()->localScale = Vec3(1);
  PutDown();
  m_drag->LockAndEndDrag();
}

void SpriteFoamTool::OnEndDragAction(Ref<SpriteDrag>) { PutDown(); }

void SpriteFoamTool::PutDown() {
  StopDraggingSound();
  ShowDefaultSprite();
  Show(draggingTip, false);
}

void SpriteFoamTool::OnTweenBackAction(Ref<SpriteDrag>) {
  if (m_isComplete) ReportComplete();
  ShowDefaultSprite();
}

}  // namespace quillomar
