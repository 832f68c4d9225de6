#pragma once

#include "ads/networks/mobile_ads_network.h"
#include "engine/core/object.h"

namespace quillomar::stand_ins {

class MobileAdsStandIn : public MobileAdsNetwork {
 public:
  /// What the game last asked with.
  Configuration configuration;
  Request request;

  void Initialize(const Configuration& asked, Callback done) override;
  Ad CreateBanner(const std::string& unit, BannerSize size, BannerPosition position) override;
  Ad CreateInterstitial(const std::string& unit) override;
  Ad CreateRewarded(const std::string& unit) override;
  void Load(Ad ad, const Request& asked, Callbacks callbacks) override;
  void Show(Ad ad) override;
  void Hide(Ad ad) override;
  void Destroy(Ad ad) override;

 private:
  enum class Kind { Banner, Interstitial, Rewarded };

  struct Entry {
    Kind kind;
    std::string unit;
    Callbacks on;
    bool loaded = false;
    Ref<Object> banner;
  };

  Ad Create(Kind kind, const std::string& unit);
  /// Notes the call, and throws if the ad was destroyed.
  Entry& Use(Ad ad, const std::string& verb);
  void ShowRewarded(Ad ad, const Callbacks& on);

  std::map<Ad, Entry> m_ads;
  Ad m_lastAd = 0;
};

}  // namespace quillomar::stand_ins
