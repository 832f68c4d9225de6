/*
 * Plays voice lines through the audio manager and keeps one callback for each pending path. The
 * clip's own end, a skip, a repeated request or a missing clip all lead to ExcuteCallBack, which
 * forgets the line as it runs it. The caption goes straight to the linked box, or over the event
 * bus when there is none.
 */
#include "game_ui/story/dialogue/audio_helper.h"

#include "engine/core/event_bus.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {
namespace {

/// Gives the caption box time to come in.
constexpr float kVoiceDelay = 0.3f;

/// Names the clip after its path, which is what the audio manager stops it by.
AudioClipPtr LoadClip(const std::string& path) {
  const AudioClipPtr clip = resources::LoadSound(path);
  if (clip) {
    clip->name = path;
  } else {
    log::Warning("Sound not found: " + path);
  }
  return clip;
}

}  // namespace

Ref<AudioHelper> AudioHelper::Instance() {
  if (!m_instance) m_instance = Object::Create("AudioHelper")->Add<AudioHelper>();
  return m_instance;
}

void AudioHelper::Created() {
  if (m_instance && m_instance.get() != this) return Destroy(object());
  object()->name = "[AudioHelper]";
  m_instance = this;
}

void AudioHelper::Enabled() { bus::Listen(BottomText::EVENT_SKIP_TEXT, this, &AudioHelper::Skip); }

void AudioHelper::Disabled() { bus::Remove(BottomText::EVENT_SKIP_TEXT, this); }

float AudioHelper::PlaySoundEffect(const std::string& path, float volume, float delay) {
  const AudioClipPtr clip = LoadClip(path);
  if (!clip) return 0;
  AudioManager::Instance()->PlaySoundEffect(clip, volume, delay);
  return clip->length();
}

float AudioHelper::PlaySoundEffectWithText(const std::string& path, const std::string& text,
                                           bool dirRight, Callback callBack) {
  if (_soundEffectCallBack.contains(path)) EndLine(path);
  const int number = ++m_lineCount;
  _soundEffectCallBack[path] = {number, std::move(callBack)};

  const AudioClipPtr clip = LoadClip(path);
  // The callback runs before this method returns, and no caption is shown.
  if (!clip) {
    ExcuteCallBack(path);
    return 0;
  }
  const Ref<AudioHelper> self = this;
  AudioManager::Instance()->PlaySoundEffectWithCallBack(clip, 1, kVoiceDelay, [self, path, number] {
    if (self && self->IsPending(path, number)) self->ExcuteCallBack(path);
  });

  // A clip of 6 seconds has its caption typed in 3.
  const float typingTime = clip->length() / 2;
  if (!bottomText) {
    // The event does not carry `dirRight`, so a listening box keeps its last side.
    bus::Dispatch(BottomText::EVENT_SHOW_TIMELINE_TEXT, text, typingTime);
  } else if (!text.empty()) {
    bottomText->ShowText(text, typingTime, dirRight);
  }
  return clip->length();
}

void AudioHelper::ExcuteCallBack(const std::string& key) {
  // Taken out first, because the callback may ask for the same line again.
  const auto line = _soundEffectCallBack.extract(key);
  if (line && line.mapped().callBack) line.mapped().callBack();
}

void AudioHelper::Skip() {
  if (!_soundEffectCallBack.empty()) EndLine(_soundEffectCallBack.begin()->first);
}

// Taken by value, because Skip passes the key of a map entry that ExcuteCallBack destroys before
// the path is needed again.
void AudioHelper::EndLine(std::string path) {
  ExcuteCallBack(path);
  AudioManager::Instance()->StopSoundEffect(path);
}

bool AudioHelper::IsPending(const std::string& path, int number) const {
  const auto line = _soundEffectCallBack.find(path);
  return line != _soundEffectCallBack.end() && line->second.number == number;
}

}  // namespace quillomar
