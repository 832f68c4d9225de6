#pragma once

#include "engine/animation/emitter.h"
#include "tools/painting/checked_paint_tool.h"

namespace quillomar {

/// Wipes several canvases clean where its tip is dragged. Those not yet initialised are left out.
class ScribbleCleanTool : public CheckedPaintTool {
 public:
  std::vector<Ref<RenderTexturePainter>> painterCanvas;
  /// Plays until the tool is home again.
  Ref<Emitter> draggingParticle;

  void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) override;
  void OnDragTool(Ref<UIDrag> drag, const PointerEvent& event) override;
  void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;
  void OnDragToolTweenOver(Ref<UIDrag> drag) override;

  void Disabled() override { OnDragToolEnd(drager(), nullptr); }
};

}  // namespace quillomar
