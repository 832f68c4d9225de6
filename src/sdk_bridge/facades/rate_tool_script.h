#pragma once

#include "sdk_bridge/adapters/tovik_internal_adapter.h"

namespace quillomar {

/// The store's rating page. Off the device it does nothing, and the game counts as not rated.
class RateToolScript {
 public:
  void SetReceiverNameForRT(const std::string& name) {
    if (android::onDevice()) adapter().setReceiverName(name);
  }
  bool HasRated() { return android::onDevice() && adapter().isRated(); }
  void RateForID(const std::string& /*id*/, const std::string& /*alterMessage*/) {
    if (android::onDevice()) adapter().rateUs();
  }
  void OpenUrl(const std::string& url) {
    if (android::onDevice()) adapter().openUrl(url);
  }

 private:
  static TovikInternalAdapter& adapter() { return TovikInternalAdapter::getInstance(); }
};

}  // namespace quillomar
