/*
 * Holds the steps that goal tools share: the look and sounds of a pick-up, the end of the dragging
 * sound, and the report of completion. Derived tools decide when each is called.
 */
#include "tools/sprite_tools/sprite_goal_tool.h"

#include "shell/audio/audio_manager.h"
#include "tools/tool_sounds.h"

namespace quillomar {

void SpriteGoalTool::PickUp(SpritePtr usedPicture, Sound sound) {
  ShowUsedSprite(std::move(usedPicture));
  Show(tip, false);
  // Nothing here hides this tip again; the derived tool does so when the drag ends.
  Show(draggingTip, true);
  tool_sounds::PlayEffect(nullptr, startDragSoundPath);
  if (dragingToolSoundPath.empty()) return;
  AudioManager::Instance()->PlayMusic(dragingToolSoundPath, 1, true, sound == Sound::OutlivesScene);
}

void SpriteGoalTool::StopDraggingSound() { tool_sounds::Stop(dragingToolSoundPath); }

// The callback stays set, so each call reports again.
void SpriteGoalTool::ReportComplete() const {
  // A copy, because the callback may set the next one.
  if (const Callback callback = onComplete) callback();
}

}  // namespace quillomar
