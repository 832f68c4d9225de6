#pragma once

#include "engine/animation/emitter.h"
#include "tools/foam/foam_tool.h"

namespace quillomar {

/// The workings of FoamCleanTool and FoamCleanGroupTool: a shower that washes off the foam within
/// the trigger radius of its drag.
class FoamCleanToolBase : public BaseTool {
 public:
  Ref<Emitter> showerParticle;
  std::vector<Ref<FoamTool>> foamTools;
  /// Raised by the step that washes off the last blob.
  Event<> onCleanComplete;

  void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) override;
  void OnDragTool(Ref<UIDrag> drag, const PointerEvent& event) override;

  void Disabled() override { OnDragToolEnd(drager(), nullptr); }

 protected:
  int CountFoam() const;
  void StopShower();
  /// After each step, and before the completion.
  virtual void OnWashed(int /*foamLeft*/) {}
};

}  // namespace quillomar
