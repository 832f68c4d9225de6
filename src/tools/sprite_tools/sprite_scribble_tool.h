#pragma once

#include "tools/painting/paint_complete_checker.h"
#include "tools/sprite_tools/sprite_goal_tool.h"

namespace quillomar {

/// A sprite whose tip paints on several canvases at once. `onComplete` comes as soon as every one
/// of them is covered to `checkOverRate`.
class SpriteScribbleTool : public SpriteGoalTool {
 public:
  /// Shown while dragging.
  SpritePtr usedSprite;
  /// Each has its checker on the same object.
  std::vector<Ref<RenderTexturePainter>> painters;
  float checkOverRate = 0.9f;
  /// Optional: their mean progress, raised so that it is 1 at `checkOverRate`.
  std::function<void(float)> onProgress;

  void OnOver();

  void OnBeginDragAction(Ref<SpriteDrag> drag) override;
  void OnDragAction(Ref<SpriteDrag> drag) override;
  void OnEndDragAction(Ref<SpriteDrag> drag) override;

  void Started() override;

 private:
  void PutDown();

  std::vector<Ref<PaintCompleteChecker>> m_checkers;
};

}  // namespace quillomar
