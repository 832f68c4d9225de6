#pragma once

#include <string>

#include "engine/core/math.h"
#include "sdk_bridge/android/android_helper.h"

namespace quillomar {

/// The calls to the Android side's ads manager, which only knows the ads' identifiers.
class TovikAdsAdapter {
 public:
  static TovikAdsAdapter& getInstance() {
    static TovikAdsAdapter _instance;
    return _instance;
  }

  void setReceiverName(const std::string& name) { target().Call("setReceiverName", {name}); }
  std::string getAdid(int adType) { return target().Ask<std::string>("getAdid", {adType}); }
  std::string getTestDeviceID() { return target().Ask<std::string>("getTestDeviceid"); }

  // The game shows its ads itself, so these never cross the bridge.
  bool showAd(int /*adType*/) { return false; }
  void removeAd(int /*adType*/) {}
  void setPosition(int /*adType*/, int /*bannerPosition*/) {}
  Vec2 getBannerSize(int /*adType*/) { return {0, 0}; }

 private:
  static android::JavaObject& target() { return AndroidHelper::getAdsManagerAndroidObject(); }
};

}  // namespace quillomar
