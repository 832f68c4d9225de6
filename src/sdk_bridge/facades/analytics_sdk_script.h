/*
 * Guards each analytics call with a check for the device, because the adapter's look-up throws
 * without one. Calls that pass go straight to the shared adapter, and nothing is queued for later.
 */
#pragma once

#include "sdk_bridge/adapters/tovik_analytics_adapter.h"

namespace quillomar {

/// Usage statistics, of which the game sends none. Off the device it does nothing.
class AnalyticsSDKScript {
 public:
  void StartSession(int types) {
    if (android::onDevice()) adapter().startSession(types);
  }
  void StartAllSessions() {
    if (android::onDevice()) adapter().startAllSession();
  }
  void EndSession() {
    if (android::onDevice()) adapter().endSession();
  }
  void SendEvent(const std::string& action, const std::string& label) {
    if (android::onDevice()) adapter().sendEvent(action, label);
  }
  void SendEvent(const std::string& category, const std::string& action, const std::string& label,
                 std::int64_t value) {
    if (android::onDevice()) adapter().sendEvent(category, action, label, value);
  }
  // Empty on the device too, so screen names do not reach the adapter from here.
  void SendScreenEvent(const std::string& /*screenName*/) {}

 private:
  static TovikAnalyticsAdapter& adapter() { return TovikAnalyticsAdapter::getInstance(); }
};

}  // namespace quillomar
