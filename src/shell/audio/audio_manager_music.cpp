/*
 * Runs two kinds of music: tracked sources, of which several can play together, and the single
 * background source. PlayMusic files a new source under a fresh id, and also under its path when
 * it was started by path. Both maps then hold the same handle, so every stop goes through
 * StopMusic, which clears both before it destroys the object. PhysicsTick does the same for tracks
 * that have ended.
 */
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {
namespace {

std::string NewGuid() {
  std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    // The index has to stay within 0 to 15, the places of the sixteen digits. The dashes are left
    // as they are.
    if (digit == 'x') digit = "0123456789abcdef"[random::Int(0, 16)];
  }
  return guid;
}

}  // namespace

std::string AudioManager::PlayMusic(const std::string& resourcePath, float volume, bool isLoop,
                                    bool dontDestroy) {
  // A handle whose source is gone tests false, so the path is then started afresh and its old
  // entry overwritten. For a live track `volume` and `dontDestroy` have no effect, and `isLoop`
  // counts only if it had stopped.
  if (const Ref<AudioSource> tracked = GetMusicByPath(resourcePath)) {
    if (!tracked->isPlaying()) {
      tracked->loop = isLoop;
      tracked->Play();
    }
    // The path map holds sources and not ids, so the id is found by looking for the same source.
    for (const auto& [guid, source] : m_musicAudio) {
      if (source == tracked) return guid;
    }
    return "";
  }
  const AudioClipPtr clip = resources::LoadSound(resourcePath);
  if (!clip) return "";
  const std::string guid = PlayMusic(clip, volume, isLoop, dontDestroy);
  m_musicPathAudio[resourcePath] = GetMusicByGUID(guid);
  return guid;
}

// Files the source by id only: a track started from a clip cannot be found by path, and each call
// starts another one.
std::string AudioManager::PlayMusic(AudioClipPtr clip, float volume, bool isLoop,
                                    bool dontDestroy) {
  const std::string guid = NewGuid();
  const Ref<AudioSource> source = AddSound("Music_" + guid, std::move(clip), volume);
  source->object()->persistent = dontDestroy;
  source->loop = isLoop;
  source->Play();
  m_musicAudio[guid] = source;
  return guid;
}

void AudioManager::StopMusicByGUID(const std::string& guid) { StopMusic(GetMusicByGUID(guid)); }

void AudioManager::StopMusicByPath(const std::string& path) { StopMusic(GetMusicByPath(path)); }

// A handle keeps its identity, so this also forgets a source that somebody else destroyed.
void AudioManager::StopMusic(Ref<AudioSource> source) {
  const auto holdsSource = [&](const auto& entry) { return entry.second == source; };
  // Entries are matched by source and not by key, so stopping by id also frees the path, and the
  // other way round.
  std::erase_if(m_musicAudio, holdsSource);
  std::erase_if(m_musicPathAudio, holdsSource);
  if (!source) return;
  source->Stop();
  Destroy(source->object());
}

Ref<AudioSource> AudioManager::GetMusicByGUID(const std::string& guid) const {
  return m_musicAudio.contains(guid) ? m_musicAudio.at(guid) : nullptr;
}

Ref<AudioSource> AudioManager::GetMusicByPath(const std::string& path) const {
  return m_musicPathAudio.contains(path) ? m_musicPathAudio.at(path) : nullptr;
}

void AudioManager::PhysicsTick() {
  m_removeGuids.clear();
  for (const auto& [guid, source] : m_musicAudio) {
    // The ids are collected first because stopping a track erases it from the map this loop walks
    // through. A looping track stays listed even when it is not playing.
    if (!source || (!source->loop && !source->isPlaying())) m_removeGuids.push_back(guid);
  }
  for (const std::string& guid : m_removeGuids) StopMusicByGUID(guid);
}

void AudioManager::PlayBgMusic(const std::string& resourcePath, bool isContinue) {
  // When the sound is missing, the present music simply plays on.
  if (const AudioClipPtr clip = resources::LoadSound(resourcePath)) PlayBgMusic(clip, isContinue);
}

void AudioManager::PlayBgMusic(AudioClipPtr clip, bool isContinue) {
  // A clip that is set but has stopped is started again, even with `isContinue`.
  if (isContinue && clip == m_musicAS->clip && m_musicAS->isPlaying()) return;
  m_musicAS->Stop();
  m_musicAS->clip = std::move(clip);
  m_musicAS->Play();
}

void AudioManager::StopBgMusic() { m_musicAS->Stop(); }

}  // namespace quillomar
