/*
 * Sets the frame rate, touch mode, unlocks and volumes once, in a routine, before it asks for the
 * loading screen that leads to "HomePage".
 */
#include "shell/loading/launch_page_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/io/prefs.h"
#include "shell/audio/audio_manager.h"
#include "shell/loading/loading.h"
#include "shell/unlock_manager.h"

namespace quillomar {

void LaunchPageManager::Started() { StartRoutine(Launch()); }

Routine LaunchPageManager::Launch() {
  clock::SetTargetFrameRate(60);
  input::SetMultiTouch(false);
  UnlockManager::instance().Init();
  co_await Seconds(0.12f);
  audio::SetMasterVolume(prefs::GetInt("audio", 1) > 0 ? 1 : 0);
  AudioManager::Instance()->SetBgMusicVolume(bgVolume);
  if (const Ref<Loading> loading = Loading::Create("HomePage", 0)) {
    loading->isLaunchLoading = true;
    // Comes on top of the three seconds LoadScene waits in the transit scene, so the launch spends
    // five there.
    loading->nextDelay = 2;
  }
}

}  // namespace quillomar
