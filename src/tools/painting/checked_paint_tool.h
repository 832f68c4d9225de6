#pragma once

#include "tools/base_tool.h"
#include "tools/painting/paint_complete_checker.h"

namespace quillomar {

/// A tool with a pen, which says when it has covered enough.
class CheckedPaintTool : public BaseTool {
 public:
  /// Given to the painter, which keeps its own pen when this is null.
  TexturePtr penTex;
  float penScale = 1;

  /// Optional. Once its progress is above `completeRate`, `OnCheckComplete` is raised.
  Ref<PaintCompleteChecker> check;
  float completeRate = 0.9f;
  Event<> OnCheckComplete;
  /// Clear it to have the event once more.
  bool m_SendComplete = false;

 protected:
  void GivePenTo(RenderTexturePainter& painter) const;
  void CheckStroke(Vec2 screenPoint);
  void EndCheckStroke();
};

}  // namespace quillomar
