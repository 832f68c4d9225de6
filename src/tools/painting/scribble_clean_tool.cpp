/*
 * Turns the painters that are ready into erasers for the length of a drag. The start switches
 * them, each move draws on them and checks the stroke, and the end closes their strokes and
 * switches them to painting, whatever they did before.
 */
#include "tools/painting/scribble_clean_tool.h"

#include "tools/painting/scribble_tool.h"

namespace quillomar {

void ScribbleCleanTool::OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  if (draggingParticle) draggingParticle->Play();
  for (const auto& painter : painterCanvas) {
    if (!painter || !painter->isInited()) continue;
    GivePenTo(*painter);
    painter->SetIsErase(true);
  }
  // A scribble tool that paints by finger would otherwise go on painting during this drag.
  ScribbleTool::DisableCurrentScribbleTool();
  onToolStart.Raise();
}

void ScribbleCleanTool::OnDragTool(Ref<UIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragTool(drag, event);
  const Vec2 tip = drag->triggerScreenPoint();
  for (const auto& painter : painterCanvas) {
    // Drawing itself does nothing on a painter that is not initialised.
    if (painter) painter->Drawing(tip);
  }
  CheckStroke(tip);
}

void ScribbleCleanTool::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
  BaseTool::OnDragToolEnd(drag, event);
  for (const auto& painter : painterCanvas) {
    if (!painter || !painter->isInited()) continue;
    painter->EndDraw();
    painter->SetIsErase(false);
  }
  onToolEnd.Raise();
  EndCheckStroke();
}

void ScribbleCleanTool::OnDragToolTweenOver(Ref<UIDrag> drag) {
  BaseTool::OnDragToolTweenOver(drag);
  if (draggingParticle) draggingParticle->Stop();
}

}  // namespace quillomar
