#pragma once

#include "tools/foam/foam_tool_base.h"

namespace quillomar {

/// The plain foam tool: no progress bar, and blobs that keep still and always wash off.
class FoamGroupTool : public FoamToolBase {
 public:
  /// Puts down the tool that is picked up, if it is a FoamGroupTool.
  static void DisableCurrentFoamTool() { PutDown(currentTool.As<FoamGroupTool>()); }

  void ResetStatus() override {
    ResetAnim();
    FoamToolBase::ResetStatus();
  }
};

}  // namespace quillomar
