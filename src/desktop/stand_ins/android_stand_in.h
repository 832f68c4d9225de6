#pragma once

#include <map>
#include <optional>

#include "desktop/game.h"
#include "sdk_bridge/android/android.h"

namespace quillomar::stand_ins {

/// Does on a desktop what the Android side does on a phone, and never reports a success that did
/// not happen.
class AndroidStandIn : public android::Device {
 public:
  explicit AndroidStandIn(DesktopOptions options);

  /// By AdType. Without the ads option there are none, which switches every kind of ad off.
  std::map<int, std::string> adIds;
  bool debugMode = false;
  std::string testDeviceId;

  android::JavaObject* FindStatic(std::string_view className, std::string_view field) override;
  android::Reachability reachability() const override {
    return android::Reachability::NotReachable;
  }

 private:
  struct Methods : android::JavaObject {
    using Method = std::function<android::Value(const android::Arguments&)>;

    android::Value Call(std::string_view method, const android::Arguments& arguments) override;
    void Answers(std::string name, Method method);
    void Does(std::string name, std::function<void(const android::Arguments&)> action);
    void Ignores(std::initializer_list<const char*> names);

    std::map<std::string, Method, std::less<>> table;
  };

  Methods& Define(std::string_view className, std::string_view field);
  void DefineActivities();
  void DefineAdsManager();
  void DefineInternalManager();
  void DefinePermissions();

  void Alert(const std::string& message) const;
  /// Hands a letter to the desktop's mail program, and tells the game whether that took it.
  void Mail(const std::string& subject, const std::string& body,
            const std::optional<std::filesystem::path>& attachment) const;

  DesktopOptions m_options;
  std::map<std::pair<std::string, std::string>, Methods> m_objects;
  std::string m_internalReceiver, m_permissionReceiver;
};

}  // namespace quillomar::stand_ins
