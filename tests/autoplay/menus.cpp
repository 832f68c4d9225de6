/*
 * Takes the player from the launch through the home page to the map, and from there to the request
 * for a level. Each stretch starts where the one before it ended, so Launch, WatchHomeIntro,
 * GoToMap and ChooseCake are called in that order.
 */
#include "autoplay/menus.h"

#include "engine/ui/button.h"
#include "scenes/scenes.h"
#include "shell/loading/loading.h"

namespace quillomar::autoplay {

void WaitForPage(Player& player, const std::string& name) {
  player.WaitUntil(name, [&] { return scene::name() == name && !Loading::current; });
}

void Launch(Player& player) {
  scene::Load(kLaunchScene);
  player.Wait(4.5f);
  player.Step("launch");
  WaitForPage(player, "HomePage");
}

void WatchHomeIntro(Player& player) {
  player.Wait(5.6f);
  player.Step("home-intro");
  const Ref<Button> play = player.WaitFor("PlayButton")->Get<Button>();
  // The button can be found before it works, and a tap on it would then be lost.
  player.WaitUntil("the play button", [&] { return play->enabled(); });
}

void GoToMap(Player& player) {
  player.Step("home");
  player.Tap("PlayButton");
  player.Wait(3);
  player.Step("loading-map");
  WaitForPage(player, "MapPage");
}

void CloseRateUs(Player& player) {
  const Ref<Object> rateUs = scene::Find("RateUsPopUp");
  // Looks once and does not wait, so a map without the request costs no time.
  if (!rateUs) return;
  const Ref<Object> close = player.WaitFor("Container/Close");
  player.WaitUntilInReach(close);
  player.Step("close-rate-us");
  player.Tap(close);
  player.WaitUntilGone(rateUs);
}

void ChooseCake(Player& player, int cake) {
  player.Step("map-intro");
  CloseRateUs(player);

  const Ref<Object> button = player.WaitFor("horse_" + std::to_string(cake));
  player.WaitUntilInReach(button);
  player.Step("choose-cake");
  player.Tap(button);
  player.Wait(0.5f);
  player.Step("cake-chosen");
  player.WaitUntil("the request for the level",
                   [] { return Loading::current && Loading::current->nextScene == "Level1"; });
}

}  // namespace quillomar::autoplay
