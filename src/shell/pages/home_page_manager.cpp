/*
 * Runs the home page: a timed intro, then buttons for the map, a reset dialog, a rating popup and
 * the privacy page. Init shrinks the play button to nothing and disables it under the loading
 * screen. Intro starts once that screen is gone, and brings in the four side buttons before the
 * play button. Tick polls the back key and offers to quit.
 */
#include "shell/pages/home_page_manager.h"

#include "ads/ads_manager.h"
#include "engine/core/app.h"
#include "engine/core/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "sdk_bridge/plugin_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/effects/ui_effect.h"
#include "shell/loading/loading.h"
#include "shell/popups/confirm_pop_up_controller.h"
#include "shell/popups/rate_us_pop_up.h"
#include "shell/unlock_manager.h"

namespace quillomar {
namespace {

void Play(const std::string& sound, float delay = 0) {
  AudioManager::Instance()->PlaySoundEffect(sound, 1, delay);
}

}  // namespace

void HomePageManager::Init() {
  btnPlay->object()->localScale = {0, 0, 0};
  btnPlay->object()->Get<Button>()->SetEnabled(false);
}

// The side buttons come after about 13.5 seconds (6 + 7 + 0.5), and the play button starts to grow
// 1.5 seconds later, at 15.
Routine HomePageManager::Intro() {
  StartShow();
  co_await Seconds(6);
  // The delay of 1 puts both sounds at about second 7 of the intro, while the routine is already
  // in its next wait.
  Play("Sounds/Home/logo", 1);
  Play("Sounds/Home/logo1", 1);
  co_await Seconds(7);
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_await Seconds(0.5f);

  for (const Ref<Image>& button : {btnPrivacy, btnReset, btnRateUs, btnMore}) {
    button->object()->Get<UIEffect>()->show();
  }
  co_await Seconds(1.5f);

  Play("UI/button_close");
  co_await tween::Scale(btnPlay, 1, 0.5f).Eased(Ease::OutBack);
  // Waits for the tween above, so the button cannot be pressed before it has its full size.
  btnPlay->object()->Get<Button>()->SetEnabled(true);
  // Not awaited, as it never ends: the button swells from 1 to 1.1 in 0.8 seconds and shrinks back
  // in the same time.
  tween::Scale(btnPlay, 1.1f, 0.8f).Eased(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

void HomePageManager::StartShow() {
  // The callback holds its own copy of the Ref, so it does not reach through the page when the
  // first clip ends.
  mainAnimation->PlayOnce("animation", [show = mainAnimation] { show->Play("standby"); });
  Play("Vo/ballon1", 1);
  Play("Vo/cake1", 2);
  Play("Vo/cake2", 3);
  Play("Vo/cake3", 4);
  Play("Vo/effect", 5);
}

void HomePageManager::OnClickPlay() {
  Play("Sounds/Home/play");
  btnPlay->object()->GetInChildren<Emitter>()->Play();
  Loading::Create("MapPage", 1.2f);
  AdsManager::Instance()->ShowAds(AdTypeCrosspromoAds);
}

void HomePageManager::OnClickReset() {
  const Ref<ConfirmPopUpController> dialog = ConfirmPopUpController::CreateAlert();
  dialog->txtInfo->fontSize += 5;
  dialog->Show("Reset all progress?", [](bool yes) {
    if (yes) UnlockManager::instance().ResetUnlockRoleIndex();
  });
}

void HomePageManager::OnClickRateus() { RateUsPopUp::Open(); }

void HomePageManager::OnClickPrivacy() { app::OpenUrl(androidPrivacyUrl); }

void HomePageManager::SetAnchorPosOffset(Ref<Object> rt, Vec2 offset) {
  rt->SetAnchoredPosition(rt->anchoredPosition() + offset);
}

void HomePageManager::Tick() {
  // The key is ignored while a loading screen is alive or a confirm dialog is open, so that
  // repeated presses do not stack dialogs.
  if (Loading::current || !input::backKeyWentDown() || ConfirmPopUpController::instance) return;
  ConfirmPopUpController::CreateAlert()->Show("Are you sure you want to quit this game?",
                                              [](bool yes) {
                                                if (yes) PluginManager::Instance()->QuitGame();
                                              });
}

}  // namespace quillomar
