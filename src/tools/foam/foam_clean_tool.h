#pragma once

#include "tools/foam/foam_clean_tool_base.h"

namespace quillomar {

/// The shower that fills the progress bar, and stops running as soon as it is let go.
class FoamCleanTool : public FoamCleanToolBase {
 public:
  bool showProgress = true;

  /// Counts the foam that progress is measured against, as at the start. Call it when the foaming
  /// is done: while the count is 0, no progress is shown.
  void RefreshTotalFoamCount() { _totalFoamCount = CountFoam(); }
  /// Resets every foam tool.
  void RemoveAllFoam();

  void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;

  void Started() override;

 private:
  void OnWashed(int foamLeft) override;

  int _totalFoamCount = 0;
};

}  // namespace quillomar
