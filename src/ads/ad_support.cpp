/*
 * Fetches an ad kind's identifier string from the plugin and cuts such strings at their commas.
 */
#include "ads/ad_support.h"

#include "sdk_bridge/plugin_manager.h"

namespace quillomar::ads {

std::string IdString(AdType type) { return PluginManager::Instance()->adsPlugin().GetAdId(type); }

std::vector<std::string> SplitIds(const std::string& ids) {
  // Starting with one piece means that "a,,b" gives three pieces, the middle one empty.
  std::vector<std::string> pieces(1);
  for (const char letter : ids) {
    if (letter == ',') {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

}  // namespace quillomar::ads
