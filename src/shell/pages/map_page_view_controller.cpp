/*
 * Scrolls the map into place, then turns on its buttons. Choosing a cake stores its name, plays a
 * short show and asks for "Level1" through the loading screen. When that screen raises
 * OnLoadStart, the stored name decides which ad is asked for. A block layer is up during the
 * scroll, and again between the choice and the loading screen.
 */
#include "shell/pages/map_page_view_controller.h"

#include <ranges>

#include "engine/io/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "sdk_bridge/plugin_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/block_layer.h"
#include "shell/loading/loading.h"
#include "shell/popups/rate_us_pop_up.h"

namespace quillomar {
namespace {

constexpr char kChooseType[] = "ChooseType";
constexpr float kScrollSeconds = 4;

void ShowAdBeforeLevel(Ref<Loading>) {
  const Ref<PluginManager> plugins = PluginManager::Instance();
  if (prefs::GetString(kChooseType) == "horse_1") {
    plugins->adsPlugin().ShowAd(AdTypeInterstitialAds);
  } else {
    plugins->ShowRewardAdOrShowCrossIfRewardNotReady();
  }
}

}  // namespace

Routine MapPageViewController::Intro() {
  co_await Seconds(0.2f);
  const Ref<AudioManager> audio = AudioManager::Instance();
  for (const float delay : {0.f, 0.2f, 0.5f}) audio->PlaySoundEffect("UI/level_button", 1, delay);
  audio->PlaySoundEffect("Vo/4", 1, 0.5f);
  BlockLayer::Show("BlockLayer2");
  // The same constant times the scroll below, so the layer and the movement end together.
  BlockLayer::Remove(kScrollSeconds);

  // The scene's nesting matters here: the content is two levels above a button, and the ScrollView
  // two above the content. At least one button is needed.
  const Ref<Object> content = buttons.at(0)->parent()->parent();
  co_await tween::AnchoredMoveY(content, 0, kScrollSeconds);
  content->parent()->parent()->Get<ScrollView>()->SetEnabled(true);
  // The content may have more children than there are buttons: the scenery is one.
  for (const Ref<Object>& button : buttons | std::views::take(content->childCount())) {
    button->Get<Button>()->SetEnabled(true);
  }
}

void MapPageViewController::Choose(Ref<Object> go) {
  // ShowAdBeforeLevel compares this name with "horse_1", so renaming the scene's object changes
  // the ad.
  prefs::SetString(kChooseType, go->name);
  Sequence(go).Append(tween::Scale(go, 1.2f, 0.5f)).Append(tween::Scale(go, 1, 0.5f));
  choosePartical->SetActive(true);
  choosePartical->SetPosition(go->parent()->position() + Vec3(0, -0.3f, 0));
  AudioManager::Instance()->PlaySoundEffect("Vo/choose");
  BlockLayer::Show("BlockLayer2");
  StartRoutine(LoadLevel());
}

Routine MapPageViewController::LoadLevel() {
  // Outlasts the one-second bounce that Choose has started by 1.5 seconds.
  co_await Seconds(2.5f);
  BlockLayer::Remove();
  // The listener is in time, because Open waits out the delay of one second before it raises the
  // event.
  Loading::Create("Level1", 1)->OnLoadStart.Add(this, ShowAdBeforeLevel);
}

void MapPageViewController::OnStepClick(Ref<UITouchScale>) { BlockLayer::Show("BlockLayer2"); }

void MapPageViewController::PlayRandomSounds(const std::string& name) {
  AudioManager::Instance()->PlaySoundEffect("Vo/" + name);
}

void MapPageViewController::rateus() {
  // Tests the old value: from 0, one call only raises it to 1, and the next opens the popup and
  // sets it back to 0.
  if (i++ != 1) return;
  RateUsPopUp::Open();
  i = 0;
}

}  // namespace quillomar
