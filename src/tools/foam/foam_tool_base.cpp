/*
 * Lays foam at the tip on each drag step, on places taken from checkData at the start, so that
 * must be set before.
 */
#include "tools/foam/foam_tool_base.h"

#include "tools/foam/foam_tool.h"
#include "tools/tool_sounds.h"

namespace quillomar {

void FoamToolBase::Started() {
  BaseTool::Started();
  TakePlaces(checkData);
}

void FoamToolBase::OnDragTool(Ref<UIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragTool(drag, event);
  AddFoam(drag->triggerPoint());
}

void FoamToolBase::ResetStatus() {
  tool_sounds::Stop(dragingToolSoundPath);
  StopSounds();
  ShowDefaultSprite();
  if (keepStatus) return;
  // Going through the children also catches blobs whose places were freed earlier by
  // ClearFoamData.
  for (const Ref<Object>& foam : foamAddContainer->children()) RemoveFoarmAnim(foam);
  if (currentTool.As<FoamTool>()) currentTool = {};
  ClearFoamData();
}

void FoamToolBase::PutDown(Ref<FoamToolBase> tool) {
  if (!tool) return;
  tool->ResetAnim();
  currentTool = {};
  if (tool->tool_used_sprite) tool->ShowDefaultSprite();
}

}  // namespace quillomar
