/*
 * Passes each drag point to several painters and, side by side, to the checker on each painter's
 * object, and ends the drag once every checker has reached the rate. The checkers are gathered at
 * the start in painter order, so both lists share one index.
 */
#include "tools/sprite_tools/sprite_scribble_tool.h"

namespace quillomar {

void SpriteScribbleTool::Started() {
  SpriteTool::Started();
  for (const auto& painter : painters) {
    m_checkers.push_back(painter->object()->Get<PaintCompleteChecker>());
  }
}

void SpriteScribbleTool::OnBeginDragAction(Ref<SpriteDrag>) {
  PickUp(usedSprite, Sound::OutlivesScene);
}

void SpriteScribbleTool::OnDragAction(Ref<SpriteDrag> drag) {
  const Vec2 point = drag->triggerScreenPoint();
  bool done = true;
  float sum = 0;
  for (std::size_t i = 0; i < painters.size(); ++i) {
    const Ref<PaintCompleteChecker> checker = m_checkers.at(i);
    painters[i]->Drawing(point);
    checker->Drawing(point);
    done &= checker->Progress() >= checkOverRate;
    sum += checker->Progress();
  }
  if (done) return OnOver();
  // With a rate of 0.9 and two canvases at 0.9 and 0.5, the sum is 1.4 and the report is 0.1 + 0.7
  // = 0.8.
  if (onProgress) onProgress(1 - checkOverRate + sum / static_cast<float>(painters.size()));
}

void SpriteScribbleTool::OnOver() {
  PutDown();
  m_drag->LockAndEndDrag();
  object()->localScale = Vec3(1);
  Show(draggingTip, false);
  ReportComplete();
}

void SpriteScribbleTool::OnEndDragAction(Ref<SpriteDrag>) { PutDown(); }

void SpriteScribbleTool::PutDown() {
  ShowDefaultSprite();
  for (const auto& painter : painters) painter->EndDraw();
  for (const auto& checker : m_checkers) checker->EndDraw();
  StopDraggingSound();
}

}  // namespace quillomar
