/*
 * Shared base for the story tests: it loads a scene in front of a backdrop and answers questions
 * about sound. Heard looks back over the sounds recorded so far, while IsPlaying asks the audio
 * sources in the scene at this moment.
 */
#pragma once

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/io/resources.h"
#include "engine/ui/canvas.h"
#include "game_ui/level_ui_test.h"
#include "scenes/common/buttons.h"

namespace quillomar {

class StoryTest : public LevelUITest {
 protected:
  void LoadOnBackdrop(const Callback& build) {
    Load([&] {
      AddSprite({}, "Backdrop", "home/background", {0, 0, 1});
      build();
    });
  }

  static float LengthOf(const std::string& sound) { return resources::LoadSound(sound)->length(); }
  // A record may hold the full path or just its last part: "Vo/4" counts an entry "4" as well. The
  // slash keeps "Vo/14" from matching "4", but equal names in different folders are counted
  // together.
  int Heard(const std::string& sound) const {
    return static_cast<int>(std::ranges::count_if(sounds, [&](const std::string& clip) {
      return clip == sound || sound.ends_with("/" + clip);
    }));
  }
  static bool IsPlaying(const std::string& sound) {
    return std::ranges::any_of(scene::FindAll<AudioSource>(), [&](Ref<AudioSource> source) {
      // Compares loaded clips, so it relies on the loader giving the same clip for the same path.
      return source->isPlaying() && source->clip == resources::LoadSound(sound);
    });
  }
};

}  // namespace quillomar
