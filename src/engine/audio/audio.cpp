#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace quillomar::audio {
namespace {

/// The mixer can decode one sound while it plays it. That one takes the number after its channels.
constexpr int kStream = 48;
/// A decoded second is 176 kB, so a tune would cost as much as a screenful of pictures.
constexpr float kLongestUnstreamed = 10;

int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

SDL_RWops* Open(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
}

struct Device {
  /// Samples are kept only while they play. Freeing them silences the channel.
  struct Channel {
    AudioClipPtr clip;
    std::shared_ptr<Mix_Chunk> samples;
    std::shared_ptr<Mix_Music> stream;
    float volume = 1;
    bool paused = false;
  };

  bool open = false;
  bool suspended = false;
  float masterVolume = 1;
  // We hand out the channels ourselves. The mixer would give away one whose sound has just ended,
  // and its old owner would then cut the new sound off.
  std::array<Channel, kStream + 1> channels;
  Event<const AudioClip&> began;

  ~Device() {
    if (!open) return;
    for (int channel = 0; channel <= kStream; ++channel) Release(channel);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int FreeChannelFor(const AudioClip& clip) const {
    if (clip.length() > kLongestUnstreamed && !channels[kStream].clip) return kStream;
    for (int channel = 0; channel < kStream; ++channel) {
      if (!channels[channel].clip) return channel;
    }
    return -1;
  }

  bool Start(int number, bool loop) {
    Channel& channel = channels[number];
    if (number == kStream) {
      channel.stream.reset(Mix_LoadMUS_RW(Open(*channel.clip), 1), Mix_FreeMusic);
      return channel.stream && Mix_PlayMusic(channel.stream.get(), loop ? -1 : 1) == 0;
    }
    channel.samples.reset(Mix_LoadWAV_RW(Open(*channel.clip), 1), Mix_FreeChunk);
    return channel.samples && Mix_PlayChannel(number, channel.samples.get(), loop ? -1 : 0) >= 0;
  }

  void Release(int channel) {
    // The stream reads from the clip's bytes, so it goes first.
    channels[channel].stream.reset();
    channels[channel] = {};
  }

  void ApplyVolume(int channel) const {
    const int volume = MixerVolume(channels[channel].volume * masterVolume);
    channel == kStream ? Mix_VolumeMusic(volume) : Mix_Volume(channel, volume);
  }

  void ApplyPause(int channel) const {
    const bool held = suspended || channels[channel].paused;
    if (channel == kStream) return held ? Mix_PauseMusic() : Mix_ResumeMusic();
    held ? Mix_Pause(channel) : Mix_Resume(channel);
  }
};

}  // namespace

bool OpenDevice() {
  Device& device = Service<Device>();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  device.open = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  if (device.open) {
    Mix_AllocateChannels(kStream);
  } else {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return device.open;
}

void SetSuspended(bool suspended) {
  Device& device = Service<Device>();
  device.suspended = suspended;
  for (int channel = 0; device.open && channel <= kStream; ++channel) device.ApplyPause(channel);
}

float masterVolume() { return Service<Device>().masterVolume; }

void SetMasterVolume(float volume) {
  Device& device = Service<Device>();
  device.masterVolume = volume;
  for (int channel = 0; device.open && channel <= kStream; ++channel) device.ApplyVolume(channel);
}

Event<const AudioClip&>& began() { return Service<Device>().began; }

int PlayOnChannel(const AudioClipPtr& clip, bool loop, float volume) {
  Device& device = Service<Device>();
  log::Debug("Playing " + clip->name);
  device.began.Raise(*clip);
  const int channel = device.open ? device.FreeChannelFor(*clip) : -1;
  if (channel < 0) return -1;

  device.channels[channel].clip = clip;
  SetChannelVolume(channel, volume);
  if (!device.Start(channel, loop)) {
    log::Error("Damaged sound: " + clip->name + ": " + Mix_GetError());
    device.Release(channel);
    return -1;
  }
  // The stream stays paused from one sound to the next.
  device.ApplyPause(channel);
  return channel;
}

void SetChannelVolume(int channel, float volume) {
  if (channel < 0) return;
  Service<Device>().channels[channel].volume = volume;
  Service<Device>().ApplyVolume(channel);
}

void SetChannelPaused(int channel, bool paused) {
  if (channel < 0) return;
  Service<Device>().channels[channel].paused = paused;
  Service<Device>().ApplyPause(channel);
}

void ReleaseChannel(int channel) {
  if (channel >= 0) Service<Device>().Release(channel);
}

}  // namespace quillomar::audio
