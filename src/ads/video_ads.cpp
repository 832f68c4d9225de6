/*
 * Runs the video network: reads its placements from the identifier string, loads them once the
 * network is initialized, and plays them on request. Which kind of ad an event belongs to is
 * decided by comparing its placement with the stored interstitial one; whatever differs counts as
 * rewarded. After a video finishes, its placement is requested again a second later. Callbacks
 * reach these methods on the main thread.
 */
#include <fmt/format.h>

#include "ads/ad_support.h"
#include "ads/ads_manager.h"
#include "ads/networks/ad_networks.h"
#include "engine/core/log.h"

namespace quillomar {
namespace {

using ads::OnMainThread;

// Needs the video network to be present. PreloadVungleAds fills the placement map only when it is,
// so a filled map vouches for it.
VideoAdNetwork& network() { return *AdNetworks::Get().video; }

}  // namespace

void AdsManager::PreloadVungleAds() {
  DebugLog("AdsManager--->PreloadVungleAds");
  const std::string idString = ads::IdString(AdTypeRewardedAds);
  DebugToast("VungleID:" + idString);
  const std::vector<std::string> ids = ads::SplitIds(idString);
  // The app identifier and the rewarded placement are required. The interstitial one, in third
  // place, may be missing.
  if (ids.size() < 2 || !AdNetworks::Get().video) return;
  for (std::size_t place = 0; place < ids.size(); ++place) {
    // A piece's position is its key: "x,y,z" gives AppID x, Reward y and Intertitial z. Pieces
    // beyond the third are stored too, and loaded with the rest.
    _vunglePlacementDic[static_cast<VungleID>(place)] = ids[place];
    DebugLog("AdsManager--->Vungle ID: " + ids[place]);
  }
  // Left unset, the optional equals no placement, so every event is then taken for a rewarded one.
  if (_vunglePlacementDic.contains(VungleID::Intertitial)) {
    m_vungleInterstitial = _vunglePlacementDic[VungleID::Intertitial];
  }

  VideoAdNetwork::Callbacks on;
  on.adStarted = OnMainThread(this, std::bind_front(&AdsManager::OnVungleStarted, this));
  on.adFinished = OnMainThread(this, std::bind_front(&AdsManager::OnVungleFinished, this));
  on.playableChanged = OnMainThread(this, [this](const std::string& placement, bool playable) {
    // A placement that stops being playable is not reported; IsVungleAvailable asks the network
    // afresh before each show.
    if (playable) OnVunglePlayable(placement);
  });
  on.initialized = OnMainThread(this, [this] {
    DebugLog("AdsManager--->Vungle SDK initialized!");
    for (const auto& [id, placement] : _vunglePlacementDic) {
      // The app identifier shares the map but is not a placement, so it must not be loaded.
      if (id != VungleID::AppID) network().Load(placement);
    }
  });
  // The map has to be complete by now, because the initialized callback walks through it.
  network().Initialize(_vunglePlacementDic[VungleID::AppID], std::move(on));
  DebugLog("AdsManager--->Vungle.PluginVersion: 6.8.1.0");
}

void AdsManager::OnVungleStarted(const std::string& placement) {
  if (placement == m_vungleInterstitial) {
    DebugLog("AdsManager--->Vungle Interstitial start! placementID: " + placement);
    OnAdsShow(AdTypeInterstitialAds);
  } else {
    DebugLog("AdsManager--->Vungle RewardAds start! placementID: " + placement);
    OnAdsShow(AdTypeRewardedAds);
  }
}

void AdsManager::OnVungleFinished(const std::string& placement, bool completed) {
  if (placement == m_vungleInterstitial) {
    DebugLog("AdsManager--->Vungle Interstitial Closed");
    OnAdsClose(AdTypeInterstitialAds);
  } else {
    DebugLog(fmt::format("AdsManager--->Vungle RewardAds Finished: {} placementID: {}", completed,
                         placement));
    // The reward is queued before the close, and reports run in order, so the plugin manager hears
    // the outcome first. An unfinished video is reported as well, with false.
    OnAdsReward(placement, completed);
    OnAdsClose(AdTypeRewardedAds);
  }
  ReloadVungleLater(placement);
}

void AdsManager::OnVunglePlayable(const std::string& placement) {
  if (placement == m_vungleInterstitial) {
    DebugLog("AdsManager--->Vungle Intertitial is ready to play! placementID: " + placement);
    OnAdsLoaded(AdTypeInterstitialAds);
  } else {
    DebugLog("AdsManager--->Vungle RewardAds is ready to play! placementID: " + placement);
    OnAdsLoaded(AdTypeRewardedAds);
  }
  log::Debug(fmt::format("isAdvertAvailable: {}", network().IsAvailable(placement)));
  DebugToast("Vungle广告加载成功: " + placement);
}

void AdsManager::ReloadVungleLater(const std::string& placement) {
  // The placement is copied into the callback, since the reference may be gone a second later.
  StartRoutine(DelayCall(kReloadDelay, [placement] { network().Load(placement); }));
}

bool AdsManager::IsVungleAvailable(VungleID id) const {
  // The order of the tests matters: the network is asked only after the map is known to hold the
  // placement.
  return vungle && _vunglePlacementDic.contains(id) &&
         network().IsAvailable(_vunglePlacementDic.at(id));
}

bool AdsManager::ShowVungleInterstitial() {
  if (!IsVungleAvailable(VungleID::Intertitial)) return false;
  PlayVungleInterstitial();
  return true;
}

void AdsManager::PlayVungleInterstitial() {
  // value() throws when there is no interstitial placement. Callers check IsVungleAvailable first,
  // and the map entry it needs is set together with this optional.
  network().Play(m_vungleInterstitial.value(), {});
  ReloadVungleLater(*m_vungleInterstitial);
}

bool AdsManager::ShowVungleReward() {
  if (!IsVungleAvailable(VungleID::Reward)) return false;
  // The check above proved that the key exists, so the lookup adds no empty entry.
  network().Play(_vunglePlacementDic[VungleID::Reward],
                 {{"alertText", "You will lose the reward if you didn't watch the full video."},
                  {"closeText", "Stop"},
                  {"continueText", "Continue"}});
  return true;
}

}  // namespace quillomar
