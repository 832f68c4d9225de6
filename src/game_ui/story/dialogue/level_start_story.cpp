/*
 * Begins the first step 0.2 seconds after the start, and destroys its object after the base's
 * ending.
 */
#include "game_ui/story/dialogue/level_start_story.h"

namespace quillomar::StoryPage1 {

void LevelStartStory::StartStory() {
  LevelStoryBase::StartStory();
  StartRoutine(After(0.2f, [this] { StartAnimation(); }));
}

void LevelStartStory::OnStoryFinish() {
  LevelStoryBase::OnStoryFinish();
  Destroy(object());
}

}  // namespace quillomar::StoryPage1
