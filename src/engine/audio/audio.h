#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"

namespace quillomar::audio {

/// Opens the sound card until the engine ends. Without one the game is silent, and nothing else
/// changes.
bool OpenDevice();
/// Holds every sound while the game's clock waits.
void SetSuspended(bool suspended);

float masterVolume();
void SetMasterVolume(float volume);

/// Raised when a sound begins, after its delay, whether or not anybody can hear it.
Event<const AudioClip&>& began();

// The device's channels, for AudioSource. -1 is no channel, on which nothing has any effect.
int PlayOnChannel(const AudioClipPtr& clip, bool loop, float volume);
void SetChannelVolume(int channel, float volume);
void SetChannelPaused(int channel, bool paused);
void ReleaseChannel(int channel);

}  // namespace quillomar::audio
