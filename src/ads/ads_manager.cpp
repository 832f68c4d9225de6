/*
 * Decides which network serves a request to show an ad, and passes ad events on to the plugin
 * manager. After start, a routine brings up the networks one after another; their callbacks then
 * fill the ad queues and flags that the showing methods read. Events are not forwarded at once:
 * they collect in a list of reports that the next tick empties. Everything here works on plain
 * members without locks, so it has to run on the main thread.
 */
#include "ads/ads_manager.h"

#include "ads/networks/ad_networks.h"
#include "engine/core/log.h"
#include "sdk_bridge/plugin_manager.h"

namespace quillomar {
namespace {

constexpr float kLoadingLayerSeconds = 2;

Ref<PluginManager> plugins() { return PluginManager::Instance(); }

}  // namespace

void AdsManager::Created() {
  // A manager that does not become the instance keeps its name and settings as they were.
  if (!BecomeInstance()) return;
  object()->name = kObjectName;
  // With the video network off, it cannot stay the first choice, whatever was configured.
  if (!vungle) defaultInterstitialAdType = InterstitialAdType::Admob;
}

void AdsManager::Started() { StartRoutine(Preload()); }

Routine AdsManager::Preload() {
  // A second run ends here, before any network is initialized again.
  if (std::exchange(_isPreloaded, true)) co_return;
  co_await Seconds(0.2f);
  InitMobileAds();
  co_await Seconds(0.5f);
  // The waits add up: mobile ads start at 0.2 s, cross-promotion at 0.7 s and video at 2.7 s, or
  // at 0.7 s when chartboost is off.
  if (chartboost) {
    PreloadCrosspromAds();
    co_await Seconds(2);
  } else {
    DebugToast("未请求chartboost");
  }
  if (vungle) {
    PreloadVungleAds();
  } else {
    DebugToast("vungle已关闭");
  }
}

// ---- Showing

bool AdsManager::ShowAds(AdType type) {
  DebugLog("AdsManager---> ShowAds: " + NameOf(type));
  switch (type) {
    case AdTypeBannerAds:
      // The wish is kept, so the banner's loaded callback can act on it later. The answer is true
      // even when no banner exists yet.
      _isNeedBannerShow = true;
      SetBannerVisible(true);
      return true;
    case AdTypeInterstitialAds:
      if (defaultInterstitialAdType == InterstitialAdType::Admob) {
        return ShowAdmobInterstitial() || (showInterstitialAsPossible && ShowVungleInterstitial());
      }
      return defaultInterstitialAdType == InterstitialAdType::Vungle &&
             (ShowVungleInterstitial() || (showInterstitialAsPossible && ShowAdmobInterstitial()));
    case AdTypeRewardedAds:
      return vungle ? ShowVungleReward() : ShowAdmobReward();
    case AdTypeCrosspromoAds:
      return ShowCrossprom();
    default:
      return false;
  }
}

bool AdsManager::ShowInterstitialWithLoading() {
  const bool admobFirst = defaultInterstitialAdType == InterstitialAdType::Admob;
  if (!admobFirst && defaultInterstitialAdType != InterstitialAdType::Vungle) return false;
  const bool hasVideo = IsVungleAvailable(VungleID::Intertitial);
  const bool hasAdmob = !_interstitials.empty();
  if (!hasVideo && !hasAdmob) return false;

  // Video plays when it is available, unless the mobile-ads network is both preferred and ready.
  // With both ready and Admob first this is false; with Admob first but an empty queue it is true.
  // showInterstitialAsPossible plays no part here.
  const bool video = hasVideo && !(admobFirst && hasAdmob);
  const auto show = [video, self = Ref(this)] {
    if (video) return self->PlayVungleInterstitial();
    self->ShowAdmobInterstitial();
  };
  AdsLoadingLayer::ShowAdsBlock(show, kLoadingLayerSeconds, studio);
  // True means that an ad was chosen and the wait has begun, not that the ad has been shown.
  return true;
}

void AdsManager::SetBannerVisible(bool visiable) {
  // There is no banner before PreLoadBannerAds has run, nor after RemoveAd.
  if (!_bannerView) return;
  MobileAdsNetwork& network = *AdNetworks::Get().mobile;
  visiable ? network.Show(*_bannerView) : network.Hide(*_bannerView);
}

// ---- Removing

void AdsManager::RemoveAd(AdType type) {
  if (type == AdTypeBannerAds && _bannerView) {
    AdNetworks::Get().mobile->Destroy(*_bannerView);
    _bannerView.reset();
  } else if (type == AdTypeInterstitialAds) {
    // Only loaded ads that still wait are in the queue; one that is loading or on screen is not
    // touched. With an empty queue the network is not used at all, so it may be absent.
    for (const Ad ad : std::exchange(_interstitials, {})) AdNetworks::Get().mobile->Destroy(ad);
  } else if (type == AdTypeRewardedAds && !vungle) {
    _admobRewardedAds.clear();
  }
}

void AdsManager::RemoveAllAds() {
  RemoveAd(AdTypeInterstitialAds);
  RemoveAd(AdTypeBannerAds);
  // Cleared directly, because RemoveAd leaves the rewarded queue alone while vungle is on.
  _admobRewardedAds.clear();
}

// ---- Reporting

void AdsManager::OnAdsLoaded(AdType type) {
  m_reports.push_back([=] { plugins()->OnAdsLoaded(type); });
}

void AdsManager::OnAdsLoadFailed(AdType type) {
  m_reports.push_back([=] { plugins()->OnAdsFailed(type); });
}

void AdsManager::OnAdsShow(AdType type) {
  m_reports.push_back([=] { plugins()->OnAdsExpanded(type); });
}

void AdsManager::OnAdsClose(AdType type) {
  m_reports.push_back([=] { plugins()->OnAdsCollapsed(type); });
}

void AdsManager::OnAdsReward(const std::string& /*placementID*/, bool isComplete) {
  m_reports.push_back([=] { plugins()->OnRewarded(isComplete); });
}

void AdsManager::Tick() {
  // The list is swapped out before it runs, so a report added by a running report waits for the
  // next tick and does not disturb this loop.
  for (const Callback& report : std::exchange(m_reports, {})) Guarded(this, report);
}

void AdsManager::DebugLog(const std::string& info) {
  if (plugins()->adsPlugin().getDebugMode()) log::Debug(info);
}

void AdsManager::DebugToast(const std::string& info) {
  if (plugins()->adsPlugin().getDebugMode()) plugins()->internalSDk().makeToast(info);
}

}  // namespace quillomar
