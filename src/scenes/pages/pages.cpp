/*
 * Enters the pages' builders in the scene and template registries by name. "LoadingPage" is just a
 * bare stage, and the letter dialog needs a lambda because its builder takes arguments.
 */
#include "scenes/pages/pages.h"

#include "scenes/common/dialog.h"
#include "scenes/scenes.h"

namespace quillomar {

void RegisterPages() {
  scene::Register(kLaunchScene, BuildLaunchScene);
  scene::Register("LoadingPage", AddStage);
  scene::Register("HomePage", BuildHomePage);
  scene::Register("MapPage", BuildMapPage);

  RegisterTemplate("Loading", BuildLoadingScreen);
  RegisterTemplate("RateUsPopUp", BuildRateUsPopUp);
  RegisterTemplate("ReteUsSecondPopUp",
                   [] { return BuildConfirmDialog("ReteUsSecondPopUp", "rate/letter", ""); });
}

}  // namespace quillomar
