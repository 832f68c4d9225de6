/*
 * Starts the cross-promotion network and shows its interstitial when one is cached. The network's
 * callbacks are wrapped to run on the main thread, where they log, queue reports and set the ready
 * flag. Showing consumes that flag, so each show needs a new cached callback before it.
 */
#include <fmt/format.h>

#include "ads/ad_support.h"
#include "ads/ads_manager.h"
#include "ads/networks/ad_networks.h"

namespace quillomar {

using ads::OnMainThread;

void AdsManager::PreloadCrosspromAds() {
  const std::vector<std::string> ids = ads::SplitIds(ads::IdString(AdTypeCrosspromoAds));
  // The first piece is the app identifier and the second its signature; further pieces are
  // ignored.
  if (ids.size() < 2) return DebugLog("AdsManager--->Error crossprom ads id!");
  const std::shared_ptr<CrossPromoNetwork> network = AdNetworks::Get().crossPromo;
  if (!network) return;
  // The signature proves the app to the network, so it stays out of the log.
  DebugLog(fmt::format("AdsManager--->PreloadCrosspromAds {0}, {1}", ids[0], "***"));

  CrossPromoNetwork::Callbacks on;
  on.initialized = OnMainThread(this, [](bool status) {
    DebugLog(fmt::format("AdsManager--->CrosspromAds DidInitialize !!! {}", status));
  });
  // Capturing the bare pointer works because OnMainThread checks its owner before it runs the
  // handler.
  on.failedToLoad = OnMainThread(this, [this](const std::string&, const std::string& error) {
    DebugLog("AdsManager--->CrosspromAds failed loaded!!! " + error);
    OnAdsLoadFailed(AdTypeCrosspromoAds);
    DebugToast("Chartboost广告加载失败: " + error);
  });
  // The close is reported here and not in the closed callback, since an ad that is closed triggers
  // both and would be reported twice.
  on.dismissed = OnMainThread(this, [this](const std::string& location) {
    DebugLog("AdsManager--->CrosspromAds didDismiss: " + location);
    OnAdsClose(AdTypeCrosspromoAds);
  });
  on.closed = OnMainThread(this, [](const std::string& location) {
    DebugLog("AdsManager--->CrosspromAds didClose: " + location);
  });
  on.clicked = OnMainThread(this, [](const std::string& location) {
    DebugLog("AdsManager--->CrosspromAds didClick: " + location);
  });
  on.cached = OnMainThread(this, [this](const std::string& location) {
    DebugLog("AdsManager--->CrosspromAds is ready to play! location: " + location);
    _isCrosspromAdsReady = true;
    DebugToast("Chartboost广告加载成功: " + location);
  });
  const auto displaying = OnMainThread(this, [this](const std::string& location) {
    DebugLog("AdsManager--->CrosspromAds ShouldDisplay @" + location);
    OnAdsShow(AdTypeCrosspromoAds);
  });
  // The network needs an answer at once, on its own thread, while a wrapped handler runs later and
  // returns nothing. So the report is posted and the answer is given here.
  on.shouldDisplay = [displaying](const std::string& location) {
    displaying(location);
    return true;
  };

  network->Start(ids[0], ids[1], std::move(on));
  // The first ad is requested by hand; the automatic caching provides those that follow a show.
  network->CacheInterstitial(CrossPromoNetwork::kDefaultLocation);
  network->SetAutoCache(true);
}

bool AdsManager::ShowCrossprom() {
  // Taking the flag makes a second call return false until another ad is cached. A set flag also
  // implies that the network exists, as only its callback sets it.
  if (!std::exchange(_isCrosspromAdsReady, false)) return false;
  AdNetworks::Get().crossPromo->ShowInterstitial(CrossPromoNetwork::kDefaultLocation);
  return true;
}

}  // namespace quillomar
