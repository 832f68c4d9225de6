#pragma once

#include "tools/foam/foam_clean_tool_base.h"

namespace quillomar {

/// The shower without a progress bar, which runs until it is home again.
class FoamCleanGroupTool : public FoamCleanToolBase {
 public:
  void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override {
    BaseTool::OnDragToolEnd(drag, event);
    onToolEnd.Raise();
  }

  void OnDragToolTweenOver(Ref<UIDrag> drag) override {
    BaseTool::OnDragToolTweenOver(drag);
    StopShower();
  }
};

}  // namespace quillomar
