/*
 * Draws with the tool's tip on several painters at once, passing over empty handles. Each drag
 * step adds to the stroke, and letting go ends it on all of them before the end is announced.
 */
#include "tools/painting/earser_tool.h"

namespace quillomar {

void EarserTool::OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  if (dragingParticle) dragingParticle->Play();
  onToolStart.Raise();
}

void EarserTool::OnDragTool(Ref<UIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragTool(drag, event);
  for (const auto& painter : painterCanvas) {
    if (painter) painter->Drawing(drag->triggerScreenPoint());
  }
}

void EarserTool::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
  BaseTool::OnDragToolEnd(drag, event);
  for (const auto& painter : painterCanvas) {
    if (painter) painter->EndDraw();
  }
  onToolEnd.Raise();
}

void EarserTool::OnDragToolTweenOver(Ref<UIDrag> drag) {
  BaseTool::OnDragToolTweenOver(drag);
  // Stopped here and not at the drag's end, so the particles run on while the tool travels home.
  if (dragingParticle) dragingParticle->Stop();
}

}  // namespace quillomar
