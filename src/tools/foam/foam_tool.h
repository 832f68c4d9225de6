#pragma once

#include "tools/foam/foam_tool_base.h"

namespace quillomar {

/// The foam tool that fills the progress bar. Its blobs breathe, and slide down as they go.
class FoamTool : public FoamToolBase {
 public:
  bool showProgress = true;
  /// A blob under the shower goes when a draw from 0 to 99 is above 100 less this.
  int removeRate = 100;

  /// Puts down the tool that is picked up, if it is a FoamTool.
  static void DisableCurrentFoamTool() { PutDown(currentTool.As<FoamTool>()); }

  void RemoveFoarmAnim(Ref<Object> foam) override;
  void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;

 private:
  Callback WhenGrown(Ref<Object> foam, float scale) const override;
  void OnFoamAdded() override;
  bool WashesOff() const override;
};

}  // namespace quillomar
