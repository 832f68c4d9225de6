/*
 * Builds the bare launch scene, and the loading screen, which covers the rest from a root canvas
 * of its own. Loading is given both animations and the veil to work with.
 */
#include "scenes/common/props.h"
#include "scenes/common/services.h"
#include "scenes/pages/loading_animations.h"
#include "scenes/pages/pages.h"
#include "shell/loading/launch_page_manager.h"
#include "shell/loading/loading.h"

namespace quillomar {

void BuildLaunchScene() {
  // The studio animation's own backdrop, so that the game opens without a flash.
  AddBackdrop(AddStage(), "loading/dusk");
  AddServices();
  Object::Create("PageManager")->Add<LaunchPageManager>();
}

Ref<Object> BuildLoadingScreen() {
  constexpr int kOverEveryPopup = 100;
  const Ref<Canvas> canvas = Canvas::CreateRoot("Loading", kOverEveryPopup);
  const Ref<Object> root = canvas->object();

  const auto loading = root->Add<Loading>();
  loading->canvas = canvas;
  loading->content = AddStretched(root, "Content");
  loading->studioAnim = AddStudioAnimation(loading->content);
  loading->transitionAnim = AddTransitionAnimation(loading->content);
  // Added after the content to lie over it, and outside it, so hiding the content would not hide
  // the veil.
  loading->block = AddVeil(root, "Block");
  return root;
}

}  // namespace quillomar
