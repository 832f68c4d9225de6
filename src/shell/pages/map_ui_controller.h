#pragma once

#include "engine/ui/toggle.h"

namespace quillomar {

/// The map's top bar: the home button and the sound switch.
class MapUIController : public Component {
 public:
  static inline Ref<MapUIController> Instance;

  /// On while the sound is off.
  Ref<Toggle> btnSound;
  Ref<Object> btnHome;

  /// Drops both into view.
  void StartIntro() { StartRoutine(Intro()); }
  /// `flag` mutes the game, now and after a restart.
  void OnAudioChange(bool flag);

  void Created() override { Instance = this; }

 private:
  Routine Intro();
};

}  // namespace quillomar
