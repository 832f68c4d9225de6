#pragma once

#include <deque>
#include <map>
#include <optional>

#include "ads/ads_loading_layer.h"
#include "ads/networks/mobile_ads_network.h"
#include "sdk_bridge/ad_operations.h"
#include "sdk_bridge/persistent_manager.h"

namespace quillomar {

/// Keeps ads of three networks loaded, shows one when asked, and reports all that happens to the
/// plugin manager. A load that fails is not tried again.
class AdsManager : public PersistentManager<AdsManager>, public AdOperations {
 public:
  static constexpr char kObjectName[] = "[AdsManager]";

  /// The mobile-ads network and the video network.
  enum class InterstitialAdType { Admob, Vungle };
  /// The places in the video network's identifier string.
  enum class VungleID { AppID, Reward, Intertitial };

  AdsLoadingLayer::AdsLoadingStudio studio = AdsLoadingLayer::AdsLoadingStudio::Default;
  /// The network that is tried first.
  InterstitialAdType defaultInterstitialAdType = InterstitialAdType::Admob;
  /// Marks every request to the mobile-ads network as directed at children.
  bool forKids = false;
  /// Whether the cross-promotion network and the video network are used.
  bool chartboost = true;
  bool vungle = false;
  /// Whether ShowAds turns to the other network when the first has no interstitial.
  bool showInterstitialAsPossible = true;

  /// A banner that is not loaded yet shows once it is.
  bool ShowAds(AdType type) override;
  /// Chooses an interstitial now, and shows it after 2 s of the loading layer.
  bool ShowInterstitialWithLoading() override;
  void RemoveAd(AdType type) override;
  void RemoveAllAds();
  void SetBannerVisible(bool visiable);

  static Routine DelayCall(float dt, Callback callback) { return After(dt, std::move(callback)); }

  // Each queues its report to the plugin manager for the next tick. Call them on the main thread.
  void OnAdsLoaded(AdType type);
  void OnAdsLoadFailed(AdType type);
  void OnAdsShow(AdType type);
  void OnAdsClose(AdType type);
  void OnAdsReward(const std::string& placementID, bool isComplete);

  // Only while the Android side is in debug mode.
  static void DebugLog(const std::string& info);
  static void DebugToast(const std::string& info);

  void Created() override;
  void Started() override;
  void Tick() override;

 private:
  using Ad = MobileAdsNetwork::Ad;

  static constexpr float kReloadDelay = 1;

  Routine Preload();

  // mobile_ads.cpp
  void InitMobileAds();
  MobileAdsNetwork::Request NewRequest() const;
  void PreLoadBannerAds();
  void PreloadInterintialAds();
  void PreloadAdmobRewardAds();
  bool ShowAdmobInterstitial();
  bool ShowAdmobReward();

  // video_ads.cpp
  void PreloadVungleAds();
  void OnVungleStarted(const std::string& placement);
  void OnVungleFinished(const std::string& placement, bool completed);
  void OnVunglePlayable(const std::string& placement);
  void ReloadVungleLater(const std::string& placement);
  bool IsVungleAvailable(VungleID id) const;
  bool ShowVungleInterstitial();
  void PlayVungleInterstitial();
  bool ShowVungleReward();

  // cross_promo_ads.cpp
  void PreloadCrosspromAds();
  bool ShowCrossprom();

  bool _isPreloaded = false;
  std::optional<Ad> _bannerView;
  bool _isNeedBannerShow = false;
  /// Loaded and not yet shown, oldest first.
  std::deque<Ad> _interstitials, _admobRewardedAds;
  std::map<VungleID, std::string> _vunglePlacementDic;
  std::optional<std::string> m_vungleInterstitial;
  bool _isCrosspromAdsReady = false;
  std::vector<Callback> m_reports;
};

}  // namespace quillomar
