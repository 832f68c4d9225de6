#pragma once

#include <string>

namespace quillomar {

/// The numbers are those by which the Android side knows the kinds.
enum AdType : int {
  AdTypeBannerAds = 2720,
  AdTypeInterstitialAds = 2722,
  AdTypeRewardedAds = 2724,
  AdTypeCrosspromoAds = 2725,
  AdTypeNone = -1,
};

/// For the log: the member's name, or else the number.
std::string NameOf(AdType type);

}  // namespace quillomar
