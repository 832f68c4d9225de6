#pragma once

#include "tools/painting/checked_paint_tool.h"

namespace quillomar {

/// Paints a picture onto one canvas.
class ScribbleTool : public CheckedPaintTool {
 public:
  enum class ScribbleMode {
    /// A tap on the icon picks the pen up, and from then on a finger anywhere paints.
    MouseMove,
    /// The icon is dragged, and its tip paints.
    DragPen,
  };

  ScribbleMode scribbleMode = ScribbleMode::MouseMove;
  Ref<RenderTexturePainter> painterCanvas;
  /// Follows the finger while the pen is picked up.
  Ref<Image> hand;
  /// The picture to reveal; or else the one that the page preloaded under that path.
  TexturePtr sourceTex;
  std::string sourceTexPath;

  /// Puts down the pen that is picked up, if any.
  static void DisableCurrentScribbleTool();
  /// Takes 50 frames, and then releases the canvas.
  Routine FadeOutPaintCanvas();

  void ResetStatus() override;
  void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) override;
  void OnDragTool(Ref<UIDrag> drag, const PointerEvent& event) override;
  void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;
  void OnClickTool() override;

  void Started() override;
  void Tick() override;

 private:
  bool paintsByFinger() const { return scribbleMode == ScribbleMode::MouseMove; }
  void PrepareCanvas();
  void ShowHand();
  void HideHand();
  void PaintAt(Vec2 screenPoint);
  void PaintUnderFinger();
  void LiftFinger();

  Vec3 m_cacheHandPos{0, 0, 0};
  bool m_isMouseMoved = false;
  Vec2 m_mousePressPos{0, 0};
  RoutineId m_fadeOut = 0;
};

}  // namespace quillomar
