/*
 * Runs the shower while it is dragged: picking it up puts down the current FoamTool, and each drag
 * step washes around the tip and reports what is left to OnWashed.
 */
#include "tools/foam/foam_clean_tool_base.h"

namespace quillomar {

void FoamCleanToolBase::OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  if (showerParticle) showerParticle->Play();
  FoamTool::DisableCurrentFoamTool();
  onToolStart.Raise();
}

void FoamCleanToolBase::OnDragTool(Ref<UIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragTool(drag, event);
  // Both counts are needed: going from 3 to 0 completes, while dragging on at 0 does not.
  const int before = CountFoam();
  for (const Ref<FoamTool>& tool : foamTools) {
    tool->RemoveFoam(drag->triggerPoint(), drag->triggerRadius);
  }
  const int after = CountFoam();
  OnWashed(after);
  if (before > 0 && after == 0) onCleanComplete.Raise();
}

int FoamCleanToolBase::CountFoam() const {
  int count = 0;
  for (const Ref<FoamTool>& tool : foamTools) count += tool->foamCount();
  return count;
}

void FoamCleanToolBase::StopShower() {
  if (showerParticle) showerParticle->Stop();
}

}  // namespace quillomar
