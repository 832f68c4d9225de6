#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillomar {

/// The Android side has no more-games manager, so nothing here crosses the bridge.
class TovikMoreGamesAdapter {
 public:
  static TovikMoreGamesAdapter& getInstance() {
    static TovikMoreGamesAdapter _instance;
    return _instance;
  }

  void setReceiverName(const std::string& /*name*/) {}
  void refresh() {}
  void show(int /*animation*/) {}
  std::optional<std::vector<std::string>> getIconsPath() { return std::nullopt; }
  std::string getButtonImagePath() { return ""; }
  std::string getDefaultAppIconPath() { return ""; }
  std::string getFirstAppIconPath() { return ""; }
  std::string getSmallButtonImagePath() { return ""; }
};

}  // namespace quillomar
