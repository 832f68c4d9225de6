#pragma once

#include "sdk_bridge/adapters/tovik_more_games_adapter.h"

namespace quillomar {

/// The page of the maker's other games. Its adapter is empty, on the device as off it.
class MoreGameManagerScript {
 public:
  void setReceiverNameForMGM(const std::string& name) { adapter().setReceiverName(name); }
  void refresh() { adapter().refresh(); }
  void show(int animation) { adapter().show(animation); }
  std::optional<std::vector<std::string>> getIconsPath() { return adapter().getIconsPath(); }
  std::string getButtonImagePath() { return adapter().getButtonImagePath(); }
  std::string getDefaultAppIconPath() { return adapter().getDefaultAppIconPath(); }
  std::string getFirstAppIconPath() { return adapter().getFirstAppIconPath(); }
  std::string getSmallButtonImagePath() { return adapter().getSmallButtonImagePath(); }

 private:
  static TovikMoreGamesAdapter& adapter() { return TovikMoreGamesAdapter::getInstance(); }
};

}  // namespace quillomar
