/*
 * Turns the count of blobs left after each washing step into a share of the foam counted earlier:
 * with 20 counted and 5 left, 15 / 20 shows as 0.75.
 */
#include "tools/foam/foam_clean_tool.h"

#include "tools/tool_progress.h"

namespace quillomar {

void FoamCleanTool::Started() {
  BaseTool::Started();
  RefreshTotalFoamCount();
}

void FoamCleanTool::RemoveAllFoam() {
  // A tool with keepStatus set keeps its foam.
  for (const Ref<FoamTool>& tool : foamTools) tool->ResetStatus();
}

void FoamCleanTool::OnWashed(int foamLeft) {
  if (!showProgress || _totalFoamCount == 0) return;
  const auto washed = static_cast<float>(_totalFoamCount - foamLeft);
  tool_progress::Show(name(), washed / static_cast<float>(_totalFoamCount));
}

void FoamCleanTool::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
  BaseTool::OnDragToolEnd(drag, event);
  if (showProgress) tool_progress::Hide();
  StopShower();
}

}  // namespace quillomar
