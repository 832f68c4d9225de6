#pragma once

#include <string>
#include <vector>

#include "engine/animation/emitter.h"
#include "engine/audio/audio_source.h"
#include "shell/pages/base_page_manager.h"
#include "shell/pages/base_view.h"

namespace quillomar {

/// The base of the level's UI controller, by which the page knows it among the canvas's components.
class BaseUI : public Component {};

/// A page of the game. It preloads, calls Init under the loading screen, has that screen removed
/// and calls OnLoadingRemoved. It also offers the praise and sparkle that the level's steps share.
class GamePageManager : public BasePageManager {
 public:
  /// The page whose Created, this class's own, ran last.
  static inline Ref<GamePageManager> gamePageInstance;

  /// From the objects "leveldone", "tooldone_fullscreen" and "tool_small", where the scene has
  /// them.
  Ref<Emitter> levelfinishParticle, quanpingParticle, quanpingsmallParticle;
  /// May be empty.
  Ref<Object> fingerTip;
  /// From the objects "GameView" and "Canvas". The floors above give them their types with As<>.
  Ref<BaseView> baseGameViewController;
  Ref<BaseUI> baseGameUIController;
  int currentLevelIndex = 0;
  /// The praise voices.
  std::vector<std::string> sounds{"Vo/makeanother", "Vo/surprise", "Vo/itisamazing"};
  /// PlayRandomSound speaks once in this many calls.
  int randCount = 3;

  void Created() override;
  void Started() override { StartPreLoad(); }
  void PreLoadComplete() override;
  virtual void Init() = 0;
  void RemoveLoading();
  virtual void OnLoadingRemoved() {}
  virtual int GetLevelIndex() { return -1; }
  /// Records the level as finished, celebrates and goes to the map.
  virtual void SetLevelComplete();

  /// For the caller to start.
  static Routine DelayCallBack(float delay, Callback callback) {
    return After(delay, std::move(callback));
  }

  /// Praises on the first call and then on every third, never twice with the same words.
  void PlayRandomSound();
  /// Praises now, and counts as one of those calls.
  void PlayRandomSoundImmediately();
  void PlayAudio(const std::string& path, bool addRandomCount = false);
  void StopSound();
  void SetSounds(std::vector<std::string> paths) { sounds = std::move(paths); }
  /// Makes the next PlayRandomSound speak.
  void ResetSoundRandCount() { m_randCount = randCount; }

  void ShowFingerTip();
  void ShowFingerTip(Vec3 worldPos);
  void HideFingerTip();

  /// With `newParticle` a copy plays, which leaves an earlier sparkle where it is.
  void PlayQuanpingsmallParticleAt(Vec3 position, bool newParticle = false);
  void PlayQuanpingsmallParticleAt(ObjectOf place, bool newParticle = false);

 private:
  Routine CompleteLevel();
  void Praise();

  Ref<AudioSource> m_soundAudio;
  int m_soundIndex = -1;
  int m_randCount = 3;
};

}  // namespace quillomar
