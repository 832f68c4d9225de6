#pragma once

#include "tools/sprite_tools/sprite_tool.h"

namespace quillomar {

/// The sprite tools that have a goal, and leave the child's hand when it is reached. For the way
/// home, the drag needs `releaseAutoBack` and a back effect that takes time.
class SpriteGoalTool : public SpriteTool {
 public:
  /// Optional.
  Callback onComplete;
  /// Hidden by the first drag; and shown during each.
  Ref<Object> tip, draggingTip;
  /// The dragging sound loops.
  std::string startDragSoundPath, dragingToolSoundPath;

 protected:
  /// Whether the dragging sound plays on through a change of scene.
  enum class Sound { EndsWithScene, OutlivesScene };

  void PickUp(SpritePtr usedPicture, Sound sound);
  void StopDraggingSound();
  void ReportComplete() const;
};

}  // namespace quillomar
