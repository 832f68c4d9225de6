// The way out of the kitchen: the party table, the plates and the baked layers come in.

#include "level/game_view_controller.h"
#include "level/habits.h"
#include "sdk_bridge/plugin_manager.h"

namespace quillomar::Level1 {
namespace {

/// The local x of a plate and of the layer on it.
struct Place {
  float plate, layer;
};

/// By the number of layers, from the bottom layer up.
constexpr Place kPlaces[3][3] = {
    {{66, 70}},
    {{193, 190}, {-13, -10}},
    {{242, 245}, {57, 60}, {-96, -95}},
};

}  // namespace

void GameViewController::LeaveKitchen() {
  StartRoutine(DelayCallBack(1.5f, [this] {
    PluginManager::Instance()->adsPlugin().ShowAd(AdType::AdTypeInterstitialAds);
    ShowPans(false);
    Oven->SetActive(false);
    // Its rack goes too: the last pan left that target live, and it would take taps from the cake.
    Oven->parent()->SetActive(false);
    OvenInUI->SetActive(false);
    ShowFrame(bg2, 1);
    tween::LocalMoveX(stand(), 0, 1);
  }));
  tween::Fade(SpriteOf(shlf), 1, 1).Delayed(3);
  if (_oneLayer) tween::Fade(SpriteOf(creamBowl), 0, 0.01f);
  StartRoutine(BringLayers());
}

Routine GameViewController::BringLayers() {
  co_await tween::LocalMoveX(creamBowl, -2.5f, 1).Delayed(2);

  // The top layer has the farthest to go and comes first, so the bottom one arrives last.
  const int count = layerCount();
  Tween lastMove;
  for (int i = count - 1; i >= 0; --i) {
    const Place place = kPlaces[count - 1][i];
    const float delay = static_cast<float>(count - 1 - i);
    tween::LocalMoveX(plateOnTable->child(i), place.plate, 1).Delayed(delay);
    lastMove = SlideIn(cakeOnTable->child(i), place.layer).Delayed(delay);
  }
  co_await lastMove;
  HandTip(cakeOnTable->child(0), stand());
}

}  // namespace quillomar::Level1
