#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace quillomar {

/// The game's one sound service: effects, tracked music and the background music. It outlives
/// scenes, and so do its sounds, which are its object's children.
class AudioManager : public Component {
 public:
  /// Made on first use.
  static Ref<AudioManager> Instance();

  AudioManager();

  /// The master volume, which is the game's sound switch.
  float volume() const;
  void SetVolume(float volume);

  // ---- Effects

  /// Gives no source while the game is muted or when the sound is missing.
  Ref<AudioSource> PlaySoundEffect(const std::string& resourcePath, float volume = 1,
                                   float delay = 0);
  Ref<AudioSource> PlaySoundEffect(AudioClipPtr clip, float volume = 1, float delay = 0);
  /// Plays even while muted, so that `callBack` still comes when the sound has ended, and answers
  /// how long that will be. A missing sound gives 0 and never calls back.
  float PlaySoundEffectWithCallBack(const std::string& resourcePath, float volume, float delay,
                                    Callback callBack);
  float PlaySoundEffectWithCallBack(AudioClipPtr clip, float volume, float delay,
                                    Callback callBack);
  /// Ends the oldest effect whose name contains `resourcePath`.
  void StopSoundEffect(const std::string& resourcePath);
  /// Plays with the probability `p`.
  void RandomPlaySoundEffect(const std::string& resourcePath, float p, float delay = 0);

  // ---- Tracked music, which can be found and stopped by its id or its path

  /// Answers the id, or "" when the sound is missing. A path that is tracked already is not
  /// started twice.
  std::string PlayMusic(const std::string& resourcePath, float volume = 1, bool isLoop = true,
                        bool dontDestroy = false);
  std::string PlayMusic(AudioClipPtr clip, float volume = 1, bool isLoop = true,
                        bool dontDestroy = false);
  void StopMusicByGUID(const std::string& guid);
  void StopMusicByPath(const std::string& path);
  Ref<AudioSource> GetMusicByGUID(const std::string& guid) const;
  Ref<AudioSource> GetMusicByPath(const std::string& path) const;

  // ---- Background music

  /// With `isContinue`, a clip that is already playing goes on unbroken.
  void PlayBgMusic(const std::string& resourcePath, bool isContinue);
  void PlayBgMusic(AudioClipPtr clip, bool isContinue);
  void StopBgMusic();
  float bgMusicVolume() const { return m_musicAS->volume; }
  void SetBgMusicVolume(float volume) { m_musicAS->volume = volume; }

  // ---- Everything at once

  void StopAll(bool stopBgMusic);
  /// Also the messages "Pause" and "Resume". They leave the background music alone.
  void Pause();
  void Resume();

  void Created() override;
  void PhysicsTick() override;

 private:
  using Sources = std::map<std::string, Ref<AudioSource>>;

  Ref<AudioSource> AddSound(std::string name, AudioClipPtr clip, float volume);
  Ref<AudioSource> StartEffect(AudioClipPtr clip, float volume, float delay);
  void StopMusic(Ref<AudioSource> source);

  static inline Ref<AudioManager> m_instance;

  Ref<AudioSource> m_musicAS;
  Sources m_musicAudio;
  Sources m_musicPathAudio;
  /// Kept between sweeps for its capacity.
  std::vector<std::string> m_removeGuids;
};

}  // namespace quillomar
