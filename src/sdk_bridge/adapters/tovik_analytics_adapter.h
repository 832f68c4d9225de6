/*
 * Passes session, event and screen calls to the analytics object on the Android side, one Java
 * method each. The object is fetched again for every call, and fetching it throws off the device,
 * so callers check for a device first. No state is kept here.
 */
#pragma once

#include <string>

#include "sdk_bridge/android/android_helper.h"

namespace quillomar {

/// The calls to the Android side's analytics manager.
class TovikAnalyticsAdapter {
 public:
  static TovikAnalyticsAdapter& getInstance() {
    static TovikAnalyticsAdapter _instance;
    return _instance;
  }

  void setReceiverName(const std::string& name) { target().Call("setReceiverName", {name}); }
  void startSession(int type) { target().Call("startSession", {type}); }
  void startAllSession() { target().Call("startAllSessions"); }
  void endSession() { target().Call("endSession"); }
  void sendEvent(const std::string& action, const std::string& label) {
    target().Call("sendEvent", {action, label});
  }
  // Shares its Java method name with the shorter form; only the argument list tells them apart.
  void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                 std::int64_t value) {
    target().Call("sendEvent", {category, action, label, value});
  }
  void sendScreen(const std::string& screenName) { target().Call("sendScreenEvent", {screenName}); }

 private:
  static android::JavaObject& target() { return AndroidHelper::getAnalyticsManagerAndroidObject(); }
};

}  // namespace quillomar
