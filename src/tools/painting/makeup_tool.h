#pragma once

#include "tools/base_tool.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar {

/// Brushes a picture over whatever a canvas holds, or two pictures over two canvases.
///
/// During a stroke the canvas is erased under the tool, while a temporary painter just in front of
/// it reveals the new picture. When the stroke ends, that is stamped into the canvas.
class MakeupTool : public BaseTool {
 public:
  /// The second is optional.
  Ref<RenderTexturePainter> painterCanvas, painterCanvas2;
  /// The picture of each; or else the one that the page preloaded under that path.
  TexturePtr sourceTex, sourceTex2;
  std::string sourceTexPath, sourceTexPath2;
  /// Each canvas keeps its own pen when this is null.
  TexturePtr penTex;
  float penScale = 1;

  void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) override;
  void OnDragTool(Ref<UIDrag> drag, const PointerEvent& event) override;
  void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;
  virtual void CreateTempPainter();

 protected:
  /// They last for one stroke.
  Ref<RenderTexturePainter> m_tempPainterCanvas, m_tempPainterCanvas2;

 private:
  void PrepareCanvas(RenderTexturePainter& canvas, TexturePtr picture) const;
  Ref<RenderTexturePainter> LayOver(const RenderTexturePainter& canvas, TexturePtr picture) const;
  void FinishStroke();
};

}  // namespace quillomar
