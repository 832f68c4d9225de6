#pragma once

#include "sdk_bridge/adapters/tovik_internal_adapter.h"

namespace quillomar {

/// The maker's news popup. Off the device it does nothing.
class NewsBlastScript {
 public:
  void SetReceiverNameForNB(const std::string& name) {
    if (android::onDevice()) adapter().setReceiverName(name);
  }
  void StartNews(bool /*isDebugMode*/) {
    if (android::onDevice()) adapter().doNewsBlast();
  }
  void CancelShowNewsBlast() {
    if (android::onDevice()) adapter().cancelShowNewsBlast();
  }

 private:
  static TovikInternalAdapter& adapter() { return TovikInternalAdapter::getInstance(); }
};

}  // namespace quillomar
