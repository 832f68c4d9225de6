/*
 * Sets up the game-wide settings once and stops sound and time while an ad covers the game. Ad
 * events arrive through the plugin manager, to which it subscribes when enabled.
 */
#include "sdk_bridge/global_manager.h"

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "sdk_bridge/plugin_manager.h"

namespace quillomar {

GlobalManager::GlobalManager() {
  OnMessage("OnApplicationWillEnterForeground", [this] { onAppResume.Raise(); });
}

void GlobalManager::Created() {
  // A duplicate must leave here, before it changes the name or the global settings.
  if (!BecomeInstance()) return;
  object()->name = kObjectName;
  clock::SetTargetFrameRate(frameRate);
  input::SetMultiTouch(multiTouchEnabled);
  if (!adsManager) adsManager = scene::Find("[AdsManager]");
  if (!adsManager && android::onDevice()) log::Error("adsManager is null");
  if (!audioManager) audioManager = scene::Find("[AudioManager]");
}

void GlobalManager::Enabled() {
  const Ref<PluginManager> plugins = PluginManager::Instance();
  plugins->OnAdsShowHandler.Add(this, &GlobalManager::OnAdsShow);
  plugins->OnAdsRemoveHandler.Add(this, &GlobalManager::OnAdsRemoved);
}

void GlobalManager::OnAdsShow(AdType type) {
  // Banners stop nothing. This test and the one for cross-promotion must match those in
  // OnAdsRemoved, or what was stopped would not start again.
  if (type == AdTypeBannerAds) return;
  if (audioManager) audioManager->SendRequiredMessage("Pause");
  if (type != AdTypeCrosspromoAds) clock::SetTimeScale(0);
}

void GlobalManager::OnAdsRemoved(AdType type) {
  if (type == AdTypeBannerAds) return;
  if (audioManager) audioManager->SendRequiredMessage("Resume");
  // Time returns to 1, whatever the scale was before.
  if (type != AdTypeCrosspromoAds) clock::SetTimeScale(1);
}

}  // namespace quillomar
