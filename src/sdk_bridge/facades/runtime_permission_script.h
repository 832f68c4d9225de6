#pragma once

#include "sdk_bridge/adapters/tovik_permission_adapter.h"
#include "sdk_bridge/android/permission.h"

namespace quillomar {

/// Asks for permissions; the answer comes later, to the receiver. Off the device it does nothing.
class RuntimePermissionScript {
 public:
  static RuntimePermissionScript& getInstance() {
    static RuntimePermissionScript instance;
    return instance;
  }

  void setReceiverName(const std::string& name) {
    _receiverName = name;
    if (android::onDevice()) adapter().setReceiverName(name);
  }
  /// `permission` is a set of PERMISSION bits.
  void requestRuntimePermissions(int requestCode, std::int64_t permission) {
    if (android::onDevice()) adapter().requestRuntimePermissions(requestCode, permission);
  }

 private:
  static TovikPermissionAdapter& adapter() { return TovikPermissionAdapter::getInstance(); }

  std::string _receiverName;
};

}  // namespace quillomar
