/*
 * Collapses the steps before the popup opens and puts the preloaded book picture on its page.
 */
#include "shell/popups/check_list_popup.h"

namespace quillomar {
namespace {

constexpr char kBook[] = "comm/openBook.png";

}  // namespace

Routine CheckListPopup::OpenSequence() {
  for (const Ref<Image>& step : {step1, step2, step3, step4, step5}) {
    if (step) step->object()->localScale = {0, 0, 0};
  }
  // Has to be listed before the base routine gets to StartPreLoad.
  preLoadTextures.push_back({.path = kBook});
  return BasePopUp::OpenSequence();
}

void CheckListPopup::OnStart() {
  BasePopUp::OnStart();
  bg->sprite = loadedSprite[kBook];
}

}  // namespace quillomar
