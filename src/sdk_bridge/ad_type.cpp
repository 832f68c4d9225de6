/*
 * Gives an ad kind its name for the log.
 */
#include "sdk_bridge/ad_type.h"

namespace quillomar {

std::string NameOf(AdType type) {
  switch (type) {
    case AdTypeBannerAds:
      return "AdTypeBannerAds";
    case AdTypeInterstitialAds:
      return "AdTypeInterstitialAds";
    case AdTypeRewardedAds:
      return "AdTypeRewardedAds";
    case AdTypeCrosspromoAds:
      return "AdTypeCrosspromoAds";
    case AdTypeNone:
      return "AdTypeNone";
  }
  // Reached by numbers cast from a plain int: 2721 gives "2721".
  return std::to_string(type);
}

}  // namespace quillomar
