/*
 * Loads and shows the banner, interstitials and rewarded videos of the mobile-ads network.
 * Initialization comes first, and its callback starts the loads. A loaded interstitial or rewarded
 * ad joins its queue; showing takes the oldest one out and schedules a replacement one second
 * later. Network callbacks pass through OnMainThread, so the queues are touched on one thread
 * only.
 */
#include <fmt/format.h>

#include "ads/ad_support.h"
#include "ads/ads_manager.h"
#include "ads/networks/ad_networks.h"
#include "sdk_bridge/plugin_manager.h"

namespace quillomar {
namespace {

using ads::OnMainThread;

// Needs the mobile network to be present. InitMobileAds gives up without it, so nothing gets
// loaded and the showing methods return at their empty queues before they come here.
MobileAdsNetwork& network() { return *AdNetworks::Get().mobile; }

}  // namespace

void AdsManager::InitMobileAds() {
  if (!AdNetworks::Get().mobile) return;
  MobileAdsNetwork::Configuration configuration;
  configuration.pauseAppBehindAds = true;
  AdsManagerScript& plugin = PluginManager::Instance()->adsPlugin();
  // Outside debug mode the string stays empty, and no test device is registered.
  const std::string testDevice = plugin.getDebugMode() ? plugin.getTestDeviceId() : "";
  if (!testDevice.empty()) {
    DebugLog("AdsManager--->testDeviceId: " + testDevice);
    configuration.testDevices = {testDevice};
    DebugToast("Google MobileAds 测试广告模式！");
  }
  // Loading waits for the network to report that it is initialized, so this is handed over as the
  // callback and not called here.
  const auto preload = [this] {
    PreLoadBannerAds();
    PreloadInterintialAds();
    // With vungle on, ShowAds takes rewarded videos from the video network, so none are loaded
    // here.
    if (!vungle) PreloadAdmobRewardAds();
  };
  network().Initialize(configuration, OnMainThread(this, preload));
}

MobileAdsNetwork::Request AdsManager::NewRequest() const {
  // An ordinary request leaves childDirected unset, which is not the same as sending false.
  if (!forKids) return {};
  return {true, {{"tag_for_under_age_of_consent", "true"}, {"max_ad_content_rating", "G"}}};
}

void AdsManager::PreLoadBannerAds() {
  const std::string id = ads::IdString(AdTypeBannerAds);
  if (id.empty()) return;
  DebugToast("BannerID:" + id);
  DebugLog("AdsManager--->PreLoadBannerAds: " + id);
  // The handle is stored before the load, so the loaded callback, and a ShowAds call that comes
  // earlier, find a banner to act on.
  _bannerView = network().CreateBanner(id, MobileAdsNetwork::BannerSize::Smart,
                                       MobileAdsNetwork::BannerPosition::Bottom);

  MobileAdsNetwork::Callbacks on;
  on.loaded = OnMainThread(this, [this] {
    DebugLog("AdsManager--->BannerView loaded! ");
    // Applies the wish recorded by ShowAds: shown if a banner was asked for before it loaded,
    // otherwise hidden. If RemoveAd came in between, this does nothing.
    SetBannerVisible(_isNeedBannerShow);
    DebugLog(_isNeedBannerShow ? "---OnAdLoaded ShowBanner" : "---OnAdLoaded HideBanner");
    OnAdsLoaded(AdTypeBannerAds);
    DebugToast("Banner广告加载成功！");
  });
  on.failedToLoad = OnMainThread(this, [this](const std::string& message) {
    DebugLog("AdsManager--->BannerView Failed to load: " + message);
    OnAdsLoadFailed(AdTypeBannerAds);
    DebugToast("Banner广告加载失败：" + message);
  });
  on.closed = OnMainThread(this, [this] {
    DebugLog("AdsManager--->BannerView closed");
    OnAdsClose(AdTypeBannerAds);
  });
  on.opening = OnMainThread(this, [] { DebugLog("AdsManager--->BannerView opening"); });
  on.leavingApplication =
      OnMainThread(this, [] { DebugLog("AdsManager--->BannerView LeavingApplication"); });
  network().Load(*_bannerView, NewRequest(), std::move(on));
}

void AdsManager::PreloadInterintialAds() {
  const std::string ids = ads::IdString(AdTypeInterstitialAds);
  DebugLog("AdsManager--->Admob: " + ids);
  // The string holds two identifiers: from "a,b" this takes a, and PreloadAdmobRewardAds takes b.
  // SplitIds gives at least one piece, so front() exists even for an empty string.
  const std::string id = ads::SplitIds(ids).front();
  if (id.empty()) return DebugToast("Admob插页广告ID为空");
  DebugToast("AdmobInterID: " + id);
  DebugLog("AdsManager--->PreloadInterintialAds: " + id);
  const Ad ad = network().CreateInterstitial(id);

  MobileAdsNetwork::Callbacks on;
  // The handle is captured by value, so these callbacks keep to their own ad while later ones
  // load.
  on.loaded = OnMainThread(this, [this, ad] {
    DebugLog("AdsManager--->Interstitial loaded!!! ");
    OnAdsLoaded(AdTypeInterstitialAds);
    _interstitials.push_back(ad);
    DebugToast("Admob全屏广告加载成功！");
  });
  on.failedToLoad = OnMainThread(this, [this, ad](const std::string& message) {
    DebugLog("AdsManager--->Interstitial failed loaded!!! " + message);
    OnAdsLoadFailed(AdTypeInterstitialAds);
    DebugToast("Admob全屏广告加载失败：" + message);
    // A failed ad never entered the queue, so RemoveAd could not find it; it has to be destroyed
    // here.
    network().Destroy(ad);
  });
  on.opening = OnMainThread(this, [this] {
    DebugLog("AdsManager--->Interstitial AdOpening");
    OnAdsShow(AdTypeInterstitialAds);
  });
  on.closed = OnMainThread(this, [this, ad] {
    DebugLog("AdsManager--->Interstitial Closed");
    OnAdsClose(AdTypeInterstitialAds);
    // ShowAdmobInterstitial took this ad off the queue, which leaves this callback as the holder
    // of its handle and the place to destroy it.
    network().Destroy(ad);
  });
  on.leavingApplication =
      OnMainThread(this, [] { DebugLog("AdsManager--->Interstitial LeavingApplication"); });
  network().Load(ad, NewRequest(), std::move(on));
}

void AdsManager::PreloadAdmobRewardAds() {
  // The interstitial string is meant here, not the rewarded one: its second piece names the
  // rewarded video, while the rewarded string holds the video network's identifiers.
  const std::vector<std::string> ids = ads::SplitIds(ads::IdString(AdTypeInterstitialAds));
  if (ids.size() < 2) return;
  const std::string& id = ids[1];
  DebugToast("AdmobRewardID: " + id);
  DebugLog("AdsManager--->PreloadAdmobRewardAds: " + id);
  if (id.empty()) return DebugToast("Admob视频广告ID为空");
  const Ad ad = network().CreateRewarded(id);

  MobileAdsNetwork::Callbacks on;
  on.loaded = OnMainThread(this, [this, ad] {
    DebugLog("AdsManager--->Admob RewardAds loaded!!! ");
    OnAdsLoaded(AdTypeRewardedAds);
    _admobRewardedAds.push_back(ad);
    DebugToast("Admob视频广告加载成功！");
  });
  on.failedToLoad = OnMainThread(this, [this](const std::string& message) {
    DebugLog("AdsManager--->Admob RewardAds failed loaded!!! " + message);
    OnAdsLoadFailed(AdTypeRewardedAds);
    DebugToast("Admob视频广告加载失败：" + message);
  });
  on.opening = OnMainThread(this, [this] {
    DebugLog("AdsManager--->Admob RewardAds AdOpening");
    OnAdsShow(AdTypeRewardedAds);
  });
  on.failedToShow = OnMainThread(this, [](const std::string& message) {
    DebugLog("AdsManager--->Admob RewardAds failed to show!!! " + message);
    DebugToast("Admob视频广告展示失败：" + message);
  });
  // This copies the identifier itself; the name refers into the local list, which is gone by the
  // time the callback runs.
  on.earnedReward = OnMainThread(this, [this, id](const std::string& type, double amount) {
    DebugLog(fmt::format("AdsManager--->Admob RewardAds Finished: {} amount: {}", type, amount));
    // The reward is reported only when the network grants it. A video closed early leads to the
    // close report alone.
    OnAdsReward(id, true);
  });
  on.closed = OnMainThread(this, [this] {
    DebugLog("AdsManager--->Admob RewardAds Closed");
    OnAdsClose(AdTypeRewardedAds);
  });
  network().Load(ad, NewRequest(), std::move(on));
}

// Returns false when nothing is loaded, which lets ShowAds turn to the video network.
bool AdsManager::ShowAdmobInterstitial() {
  if (_interstitials.empty()) return false;
  network().Show(_interstitials.front());
  // An ad shows only once, so it leaves the queue at once and a second call cannot pick it again.
  _interstitials.pop_front();
  // An ad object also loads only once, so the replacement is a new one, made after kReloadDelay.
  StartRoutine(DelayCall(kReloadDelay, [this] { PreloadInterintialAds(); }));
  return true;
}

// Works like ShowAdmobInterstitial, on the rewarded queue.
bool AdsManager::ShowAdmobReward() {
  if (_admobRewardedAds.empty()) return false;
  network().Show(_admobRewardedAds.front());
  _admobRewardedAds.pop_front();
  StartRoutine(DelayCall(kReloadDelay, [this] { PreloadAdmobRewardAds(); }));
  return true;
}

}  // namespace quillomar
