#pragma once

#include "sdk_bridge/android/android.h"

namespace quillomar {

/// Finds the SDK's manager objects and keeps them. A look-up that fails throws, and is made again
/// at the next call.
class AndroidHelper {
 public:
  static constexpr std::string_view _internalPkgName =
      "com.common.android.InternalInterfaceManager";
  static constexpr std::string_view _adsManagerPkgName = "com.common.ads.AdsManager";
  static constexpr std::string_view _analyticsManagerPkgName =
      "com.common.android.analyticscenter.AnalyticsManager";
  static constexpr std::string_view _permissionMangerPkgName =
      "com.common.android.permission.PermissionHelper";

  static AndroidHelper& getInstance();

  static android::JavaObject& getInternalAndroidObject();
  static android::JavaObject& getAdsManagerAndroidObject();
  static android::JavaObject& getAnalyticsManagerAndroidObject();
  static android::JavaObject& getPermissionManagerAndroidObject();
  static android::JavaObject* getMoregamesManagerAndroidObject() { return nullptr; }

  /// The current activity, read anew each time.
  static android::JavaObject& getObj();
  /// The activity that was current when first asked for.
  android::JavaObject& getAndroidJavaObject();

 private:
  android::JavaObject* _androidJavaObj = nullptr;
  android::JavaObject* _internalJavaObj = nullptr;
  android::JavaObject* _adsManagerJavaObj = nullptr;
  android::JavaObject* _analyticsManagerJavaObj = nullptr;
  android::JavaObject* _permissonManagerJavaObj = nullptr;
};

}  // namespace quillomar
