#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace quillomar {

/// Plays sounds. What is playing follows the engine's unscaled clock and not the device, so the
/// game plays the same with no sound card. It falls silent when disabled or destroyed.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  float volume = 1;

  /// Goes on where it was paused, and else plays `clip` from its start after `delay` seconds.
  void Play(float delay = 0);
  /// Plays over whatever else this source is playing.
  void PlayOneShot(AudioClipPtr oneShot);
  void Pause();
  void Stop();
  /// Also while it waits out a delay, but not while paused.
  bool isPlaying() const { return !m_paused && !m_voices.empty(); }

  void LateTick() override;
  void Disabled() override { Stop(); }

 private:
  struct Voice {
    AudioClipPtr clip;
    bool oneShot;
    /// Seconds played, negative during the delay.
    double time;
    bool begun = false;
    int channel = -1;
  };

  bool loops(const Voice& voice) const { return loop && !voice.oneShot; }
  void BeginIfDue(Voice& voice);

  std::vector<Voice> m_voices;
  bool m_paused = false;
};

}  // namespace quillomar
