/*
 * Forwards ad calls to the first component on the global manager's ads object that implements
 * AdOperations. It is looked for at each call and never stored, so a replaced object or component
 * is picked up.
 */
#include "sdk_bridge/facades/ads_manager_script.h"

#include "sdk_bridge/ad_operations.h"
#include "sdk_bridge/global_manager.h"

namespace quillomar {
namespace {

AdOperations* FindAdOperations() {
  // Leaves before the global manager is touched.
  if (!android::onDevice()) return nullptr;
  const Ref<Object> holder = GlobalManager::Instance()->adsManager;
  if (!holder) return nullptr;
  for (const auto& component : holder->componentsInPlace()) {
    // The cast goes from the component's type to an interface, and gives null for components
    // without it.
    if (auto* operations = dynamic_cast<AdOperations*>(component.get())) return operations;
  }
  return nullptr;
}

}  // namespace

bool AdsManagerScript::getDebugMode() {
  return android::onDevice() && AndroidHelper::getObj().Ask<bool>("getDebugMode");
}

bool AdsManagerScript::ShowAd(int adType) {
  AdOperations* ads = FindAdOperations();
  return ads && ads->ShowAds(static_cast<AdType>(adType));
}

bool AdsManagerScript::ShowInterstitialWithLoading() {
  AdOperations* ads = FindAdOperations();
  return ads && ads->ShowInterstitialWithLoading();
}

void AdsManagerScript::RemoveAd(int adType) {
  if (AdOperations* ads = FindAdOperations()) ads->RemoveAd(static_cast<AdType>(adType));
}

}  // namespace quillomar
