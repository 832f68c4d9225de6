#include "scenes/scenes.h"

#include "scenes/ads/ads_loading.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/level_scene.h"
#include "scenes/level_ui/level_ui.h"
#include "scenes/pages/pages.h"
#include "scenes/story/story.h"

namespace quillomar {

void RegisterScenes() {
  // The order of the scenes gives them their numbers, and the launch scene must be 0.
  RegisterPages();
  RegisterLevelScene();
  RegisterDialogs();
  RegisterAdsLoading();
  RegisterLevelUI();
  RegisterStory();
}

}  // namespace quillomar
