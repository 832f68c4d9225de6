#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace quillomar::audio {
namespace {

struct Device {
  struct Channel {
    bool taken = false;
    bool paused = false;
  };

  bool open = false;
  bool suspended = false;
  float masterVolume = 1;
  // We hand out the channels ourselves. The mixer would give away one whose sound has just ended,
  // and its old owner would then cut the new sound off.
  std::array<Channel, 48> channels;
  Event<const AudioClip&> began;

  ~Device() {
    if (!open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void ApplyPause(int channel) const {
    suspended || channels[channel].paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }
};

int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

}  // namespace

bool OpenDevice() {
  Device& device = Service<Device>();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  device.open = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  if (device.open) {
    Mix_AllocateChannels(static_cast<int>(device.channels.size()));
    SetMasterVolume(device.masterVolume);
  } else {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return device.open;
}

void SetSuspended(bool suspended) {
  Device& device = Service<Device>();
  device.suspended = suspended;
  if (!device.open) return;
  for (int channel = 0; channel < std::ssize(device.channels); ++channel)
    device.ApplyPause(channel);
}

float masterVolume() { return Service<Device>().masterVolume; }

void SetMasterVolume(float volume) {
  Service<Device>().masterVolume = volume;
  if (Service<Device>().open) Mix_MasterVolume(MixerVolume(volume));
}

Event<const AudioClip&>& began() { return Service<Device>().began; }

int PlayOnChannel(AudioClip& clip, bool loop, float volume) {
  Device& device = Service<Device>();
  log::Debug("Playing " + clip.name);
  device.began.Raise(clip);
  const auto free = std::ranges::find(device.channels, false, &Device::Channel::taken);
  if (!device.open || free == device.channels.end() || !clip.samples()) return -1;
  *free = {.taken = true};
  const auto channel = static_cast<int>(free - device.channels.begin());
  SetChannelVolume(channel, volume);
  Mix_PlayChannel(channel, clip.samples(), loop ? -1 : 0);
  return channel;
}

void SetChannelVolume(int channel, float volume) {
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SetChannelPaused(int channel, bool paused) {
  if (channel < 0) return;
  Service<Device>().channels[channel].paused = paused;
  Service<Device>().ApplyPause(channel);
}

void ReleaseChannel(int channel) {
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  Service<Device>().channels[channel] = {};
}

}  // namespace quillomar::audio
