/*
 * Plays a tool's sound through the AudioManager, as an effect or as music, and prefers the clip to
 * the path.
 */
#include "tools/tool_sounds.h"

#include "shell/audio/audio_manager.h"

namespace quillomar::tool_sounds {

void PlayEffect(const AudioClipPtr& clip, const std::string& path) {
  if (clip) {
    AudioManager::Instance()->PlaySoundEffect(clip);
  } else if (!path.empty()) {
    AudioManager::Instance()->PlaySoundEffect(path);
  }
}

std::string PlayTracked(const AudioClipPtr& clip, const std::string& path, bool loop) {
  if (clip) return AudioManager::Instance()->PlayMusic(clip, 1, loop);
  return path.empty() ? "" : AudioManager::Instance()->PlayMusic(path, 1, loop);
}

// An empty path never reaches the manager, so a caller need not check for one.
void Stop(const std::string& path) {
  if (!path.empty()) AudioManager::Instance()->StopMusicByPath(path);
}

}  // namespace quillomar::tool_sounds
