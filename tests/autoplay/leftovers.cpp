#include "autoplay/leftovers.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/scene.h"
#include "game_ui/capture/photograph.h"
#include "shell/audio/audio_manager.h"
#include "shell/block_layer.h"

namespace quillomar::autoplay {

int CountBlockers() {
  return static_cast<int>(std::ranges::count_if(scene::roots(), [](const Ref<Object>& root) {
    return static_cast<bool>(root->Get<BlockLayer>());
  }));
}

std::vector<std::string> LoopingSounds() {
  std::vector<std::string> names;
  // The background music is the manager's own source; every other sound is a child of it.
  for (const Ref<Object>& sound : AudioManager::Instance()->object()->children()) {
    const Ref<AudioSource> source = sound->Get<AudioSource>();
    if (source && source->loop && source->isPlaying()) names.push_back(source->clip->name);
  }
  return names;
}

std::string Leftovers() {
  std::vector<std::string> found;
  if (const int blockers = CountBlockers()) found.push_back(fmt::format("{} blockers", blockers));
  for (const std::string& sound : LoopingSounds()) found.push_back("the loop sound " + sound);
  if (clock::timeScale() != 1) found.push_back("a stopped clock");
  // A photo is taken with the canvas pushed out of the picture.
  if (photograph::SceneCanvas()->planeDistance() > Camera::main()->farClip) {
    found.push_back("a canvas out of sight");
  }
  return fmt::format("{}", fmt::join(found, ", "));
}

}  // namespace quillomar::autoplay
