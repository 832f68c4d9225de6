/*
 * Passes permission requests to the Android side's helper object, which is fetched for each call
 * and throws if it cannot be found. The code goes over as 32 bits and the permission set as 64.
 */
#pragma once

#include <string>

#include "sdk_bridge/android/android_helper.h"

namespace quillomar {

/// The calls to the Android side's permission object.
class TovikPermissionAdapter {
 public:
  static TovikPermissionAdapter& getInstance() {
    static TovikPermissionAdapter _instance;
    return _instance;
  }

  void setReceiverName(const std::string& name) { target().Call("setReceiverObjectName", {name}); }
  void requestRuntimePermissions(int requestCode, std::int64_t permission) {
    target().Call("requestRuntimePermissionsForGame", {requestCode, permission});
  }

 private:
  static android::JavaObject& target() {
    return AndroidHelper::getPermissionManagerAndroidObject();
  }
};

}  // namespace quillomar
