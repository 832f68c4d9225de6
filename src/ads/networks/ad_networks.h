#pragma once

#include <memory>

#include "ads/networks/cross_promo_network.h"
#include "ads/networks/mobile_ads_network.h"
#include "ads/networks/video_ad_network.h"
#include "engine/core/service.h"

namespace quillomar {

/// The platform fills these in before the first scene. One that it leaves out is never started.
struct AdNetworks {
  std::shared_ptr<MobileAdsNetwork> mobile;
  std::shared_ptr<VideoAdNetwork> video;
  std::shared_ptr<CrossPromoNetwork> crossPromo;

  static AdNetworks& Get() { return Service<AdNetworks>(); }
};

}  // namespace quillomar
