/*
 * Keeps a list of voices, one for each sound in progress, and ages them by a fixed step in
 * LateTick. A voice starts with its time at minus the delay, takes a channel in BeginIfDue once
 * that reaches zero, and is dropped when its time passes the clip's length. Channels are released
 * by hand wherever voices are erased.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"

namespace quillomar {

void AudioSource::Play(float delay) {
  if (std::exchange(m_paused, false)) {
    for (const Voice& voice : m_voices) audio::SetChannelPaused(voice.channel, false);
    return;
  }
  std::erase_if(m_voices, [](const Voice& voice) {
    if (!voice.oneShot) audio::ReleaseChannel(voice.channel);
    return !voice.oneShot;
  });
  if (clip && isActiveAndEnabled()) BeginIfDue(m_voices.emplace_back(Voice{clip, false, -delay}));
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot) {
  if (oneShot && isActiveAndEnabled()) BeginIfDue(m_voices.emplace_back(Voice{oneShot, true, 0}));
}

void AudioSource::Pause() {
  // With nothing to hold, the source doesn't count as paused, so the next Play starts the clip
  // instead of merely resuming.
  m_paused = !m_voices.empty();
  for (const Voice& voice : m_voices) audio::SetChannelPaused(voice.channel, true);
}

void AudioSource::Stop() {
  for (const Voice& voice : m_voices) audio::ReleaseChannel(voice.channel);
  m_voices.clear();
  m_paused = false;
}

void AudioSource::BeginIfDue(Voice& voice) {
  // A delay of 0.1 s is still about 1.5e-9 short of zero after six ticks, because it came as a
  // float. The slack lets it begin then and not a frame later.
  if (voice.begun || voice.time + clock::kSlack < 0) return;
  voice.begun = true;
  voice.channel = audio::PlayOnChannel(voice.clip, loops(voice), volume);
}

void AudioSource::LateTick() {
  if (m_paused) return;
  for (Voice& voice : m_voices) {
    BeginIfDue(voice);
    audio::SetChannelVolume(voice.channel, volume);
    voice.time += 1.0 / clock::kFramesPerSecond;
  }
  std::erase_if(m_voices, [this](const Voice& voice) {
    const bool over = !loops(voice) && voice.time > voice.clip->length();
    if (over) audio::ReleaseChannel(voice.channel);
    return over;
  });
}

}  // namespace quillomar
