/*
 * Passes pen settings to painters and strokes to the optional checker.
 */
#include "tools/painting/checked_paint_tool.h"

namespace quillomar {

void CheckedPaintTool::GivePenTo(RenderTexturePainter& painter) const {
  painter.brushScale = penScale;
  if (penTex) painter.penTex = penTex;
}

void CheckedPaintTool::CheckStroke(Vec2 screenPoint) {
  if (!check) return;
  check->Drawing(screenPoint);
  if (m_SendComplete || check->Progress() <= completeRate) return;
  // Set before raising, so that a handler may clear it to have the event once more.
  m_SendComplete = true;
  OnCheckComplete.Raise();
}

void CheckedPaintTool::EndCheckStroke() {
  if (check) check->EndDraw();
}

}  // namespace quillomar
