#pragma once

#include "engine/animation/emitter.h"
#include "tools/base_tool.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar {

/// Draws on several canvases, each with its own pen. The scene sets them up as erasers.
class EarserTool : public BaseTool {
 public:
  std::vector<Ref<RenderTexturePainter>> painterCanvas;
  /// Plays until the tool is home again.
  Ref<Emitter> dragingParticle;

  void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) override;
  void OnDragTool(Ref<UIDrag> drag, const PointerEvent& event) override;
  void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;
  void OnDragToolTweenOver(Ref<UIDrag> drag) override;
};

}  // namespace quillomar
