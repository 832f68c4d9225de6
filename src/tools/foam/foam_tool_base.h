#pragma once

#include "tools/base_tool.h"
#include "tools/foam/foam_zone.h"

namespace quillomar {

/// The workings of FoamTool and FoamGroupTool: an icon that leaves foam wherever its tip passes.
class FoamToolBase : public BaseTool, public FoamZone {
 public:
  /// Raised once, and not again after a reset.
  Event<> onAddComplete;

  /// Silences the tool and, unless `keepStatus`, takes all its foam away.
  void ResetStatus() override;
  void OnDragTool(Ref<UIDrag> drag, const PointerEvent& event) override;

  void Started() override;
  void Disabled() override { OnDragToolEnd(drager(), nullptr); }

 protected:
  FoamToolBase() : FoamZone(0.95f) {}

  /// Puts down the tool that is picked up. An empty handle is passed over.
  static void PutDown(Ref<FoamToolBase> tool);

 private:
  void OnFoamComplete() override { onAddComplete.Raise(); }
};

}  // namespace quillomar
