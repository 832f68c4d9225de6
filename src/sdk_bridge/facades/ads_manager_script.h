#pragma once

#include "sdk_bridge/adapters/tovik_ads_adapter.h"

namespace quillomar {

/// Identifiers and debug mode from the Android side, and ads from whatever object the global
/// manager holds. Off the device it does nothing, and answers false or "".
class AdsManagerScript {
 public:
  void SetReceiverName(const std::string& name) {
    if (android::onDevice()) adapter().setReceiverName(name);
  }
  std::string GetAdId(int adType) { return android::onDevice() ? adapter().getAdid(adType) : ""; }
  std::string getTestDeviceId() { return android::onDevice() ? adapter().getTestDeviceID() : ""; }
  bool getDebugMode();

  // Without an ads object these do nothing, and answer false.
  bool ShowAd(int adType);
  bool ShowInterstitialWithLoading();
  void RemoveAd(int adType);

 private:
  static TovikAdsAdapter& adapter() { return TovikAdsAdapter::getInstance(); }
};

}  // namespace quillomar
