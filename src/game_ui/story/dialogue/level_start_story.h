#pragma once

#include "game_ui/story/dialogue/level_story_base.h"

namespace quillomar::StoryPage1 {

/// The dialogue that opens a level. It begins by itself, and clears itself away at its end.
class LevelStartStory : public LevelStoryBase {
 public:
  void StartStory() override;
  void OnStoryFinish() override;

  /// Either plays the next step.
  void StartAnimation() { StartRoutine(StartDialogue()); }
  void ShowArmature() { StartAnimation(); }
};

}  // namespace quillomar::StoryPage1
