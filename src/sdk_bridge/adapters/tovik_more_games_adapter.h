#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace quillomar {

/// The Android side has no more-games manager, so nothing here crosses the bridge.
class TovikMoreGamesAdapter {
 public:
  static TovikMoreGamesAdapter& getInstance() { return Service<TovikMoreGamesAdapter>(); }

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
