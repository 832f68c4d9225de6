/*
 * Slides the map's home button and sound switch into view, one after the other, and keeps the
 * switch, the volume and the stored preference in step. The preference holds 1 for sound, while
 * the switch is on for silence, so the two are opposites.
 */
#include "shell/pages/map_ui_controller.h"

#include "engine/io/prefs.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {
namespace {

constexpr char kAudio[] = "audio";

void DropIn(ObjectOf button, float delay) {
  tween::AnchoredMoveY(button, -60, 0.2f).Eased(Ease::OutBack).Delayed(delay);
  AudioManager::Instance()->PlaySoundEffect("UI/RopeSwing", 1, delay);
}

}  // namespace

Routine MapUIController::Intro() {
  co_await Seconds(0.1f);
  DropIn(btnHome, 0);
  DropIn(btnSound, 0.2f);
  // Set before the listener is added, so restoring the saved state cannot reach OnAudioChange.
  btnSound->SetOn(prefs::GetInt(kAudio, 1) == 0);
  btnSound->onValueChanged.Add(this, &MapUIController::OnAudioChange);
}

void MapUIController::OnAudioChange(bool flag) {
  const Ref<AudioManager> audio = AudioManager::Instance();
  audio->PlaySoundEffect("UI/button_common");
  btnSound->SetOn(flag);
  prefs::SetInt(kAudio, flag ? 0 : 1);
  audio->SetVolume(flag ? 0 : 1);
  prefs::Save();
}

}  // namespace quillomar
