/*
 * Links the game with the Android plugins in both directions. Calls go out through facades that
 * are built on demand and given this component's name; answers come back as the messages bound in
 * the constructor, which set flags or raise events. Ad reports arrive through the OnAds methods.
 * These keep three pieces of shared state, namely which ads are open, which of them silence the
 * game and whether an interstitial stands in for a reward, and then pass the report on to the
 * listeners.
 */
#include "sdk_bridge/plugin_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace quillomar {
namespace {

constexpr int kStorageRequestCode = 100;
// The pause between two looks at the scene number, so the banner request can come this much later
// than the scene itself.
constexpr float kBannerPollSeconds = 1.5f;

}  // namespace

PluginManager::PluginManager() {
  OnMessage("NBViewDidShow", [this] { m_newsblastIsShow = true; });
  for (const char* message : {"NBViewDidNotShow", "NBViewDidClickCancel", "viewDidClickOK"}) {
    OnMessage(message, [this] { m_newsblastIsShow = false; });
  }
  OnMessage("willShowStoreProductViewController", [this] { m_isShowRate = true; });
  OnMessage("dismissedStoreProductViewController", [this] { m_isShowRate = false; });
  // This message and those below carry a string, which is accepted and dropped: listeners learn
  // only the outcome.
  OnMessage("OnShareSuccessed", [this](std::string) { OnShareDidSuccessed.Raise(); });
  OnMessage("OnShareFailed", [this](std::string) { OnShareDidFailed.Raise(); });
  OnMessage("OnSaveImageSuccessed", [this](std::string) { OnImageSaveSuccessed.Raise(); });
  OnMessage("OnSaveImageFailed", [this](std::string) { OnImageSaveFailed.Raise(); });
  OnMessage("onPermissionGranted", [this](std::string) { AnswerPermission(true); });
  OnMessage("onPermissionDenied", [this](std::string) { AnswerPermission(false); });
}

void PluginManager::Created() {
  // On false the object has been destroyed already, so nothing after this test may run for a
  // second instance.
  if (!BecomeInstance()) return;
  // Every facade receives name() as its return address, so the name must be set before the first
  // facade is built.
  object()->name = kObjectName;
  StartRoutine(CheckIfBannerCanShow());
  notifyGameIsReady();
}

// Looks again until the build index reaches the threshold, then asks once and ends. With the
// default of 1, no banner is requested while scene 0 is up.
Routine PluginManager::CheckIfBannerCanShow() {
  while (scene::buildIndex() < showBannerSceneIdx) co_await Seconds(kBannerPollSeconds);
  adsPlugin().ShowAd(AdTypeBannerAds);
}

void PluginManager::notifyGameIsReady() {
  // An exception from either call is logged and goes no further, so Created still finishes.
  try {
    // Called for its side effect: the ads facade exists and has its receiver before the activity
    // hears that the game is ready.
    adsPlugin();
    android::StaticField(android::kLaunchActivityClass, "actInstance").Call("gameIsReady");
  } catch (const std::exception& failure) {
    log::Debug(std::string("The ready notification failed: ") + failure.what());
  }
}

// ---- Facades

template <class Facade>
Facade& PluginManager::Registered(std::optional<Facade>& facade,
                                  void (Facade::*setReceiver)(const std::string&)) {
  // The setter runs right after construction and not on later calls. It is a parameter because the
  // facades name it differently.
  if (!facade) (facade.emplace().*setReceiver)(name());
  return *facade;
}

AdsManagerScript& PluginManager::adsPlugin() {
  return Registered(m_adsPlugin, &AdsManagerScript::SetReceiverName);
}

InternalSDKManagerScript& PluginManager::internalSDk() {
  return Registered(m_internalSDk, &InternalSDKManagerScript::setReceiverNameForInternal);
}

ShareControllerScript& PluginManager::sharePlugin() {
  return Registered(m_sharePlugin, &ShareControllerScript::SetReceiverNameForShare);
}

RateToolScript& PluginManager::rateTool() {
  return Registered(m_rateTool, &RateToolScript::SetReceiverNameForRT);
}

NewsBlastScript& PluginManager::newsBlast() {
  return Registered(m_newsBlast, &NewsBlastScript::SetReceiverNameForNB);
}

RuntimePermissionScript& PluginManager::permissiom() {
  return Registered(m_permissiom, &RuntimePermissionScript::setReceiverName);
}

// ---- The device

bool PluginManager::netAvailable() {
  return android::reachability() != android::Reachability::NotReachable;
}

bool PluginManager::isWifi() {
  return android::reachability() == android::Reachability::LocalAreaNetwork;
}

void PluginManager::QuitGame() {
  if (android::onDevice()) AndroidHelper::getObj().Call("quitGame");
}

// The answer arrives later as a granted or denied message, so OnPermissionAction has to be in
// place by then.
void PluginManager::RequestPermission() {
  permissiom().requestRuntimePermissions(kStorageRequestCode, kWriteExternalStorage);
}

void PluginManager::AnswerPermission(bool granted) {
  // A copy, because the callback may put another in its place.
  if (const auto action = OnPermissionAction) action(granted);
}

// ---- Ads

bool PluginManager::CheckAdIsShowed(AdType type) const {
  // A type that has not reported yet has no entry and counts as not shown.
  return m_adsShowedKV.contains(type) && m_adsShowedKV.at(type);
}

bool PluginManager::CheckScreenAdIsShowed() const {
  return std::ranges::any_of(m_adsShowedKV, [](const auto& entry) {
    return entry.first != AdTypeBannerAds && entry.second;
  });
}

bool PluginManager::ShowRewardAdOrShowCrossIfRewardNotReady() {
  if (adsPlugin().ShowAd(AdTypeRewardedAds)) return true;
  if (adsPlugin().ShowInterstitialWithLoading()) {
    // From here on the next interstitial to close pays the reward in OnAdsCollapsed, unless
    // OnAdsFailed withdraws the claim first.
    _requestingRewardAdStatus = RequestRewardAdStatusCrossing;
    return true;
  }
  internalSDk().popAlertDialog(kNoVideoAlert);
  return false;
}

void PluginManager::OnAdsFailed(AdType type) {
  if (type == AdTypeInterstitialAds && _requestingRewardAdStatus == RequestRewardAdStatusCrossing) {
    _requestingRewardAdStatus = RequestRewardAdStatusFailed;
  }
  OnAdsFailedHandler.Raise(type);
}

void PluginManager::OnAdsExpanded(AdType type) {
  log::Debug("---OnAdsExpanded: " + NameOf(type));
  m_adsShowedKV[type] = true;
  if (type != AdTypeBannerAds) {
    // Only the first ad stores the volume. With 0.8 playing, a second ad on top would read the 0
    // set by the first, and the game would stay silent after both had closed.
    if (m_silencingAds.empty()) m_Vol = audio::masterVolume();
    m_silencingAds.push_back(type);
    audio::SetMasterVolume(0);
  }
  OnAdsShowHandler.Raise(type);
}

void PluginManager::OnAdsCollapsed(AdType type) {
  log::Debug("---OnAdsCollapsed: " + NameOf(type));
  m_adsShowedKV[type] = false;
  // The claim is settled only when somebody listens; otherwise it stays open for a later
  // interstitial.
  if (type == AdTypeInterstitialAds && _requestingRewardAdStatus == RequestRewardAdStatusCrossing &&
      OnAdsRewardHandler.hasListeners()) {
    OnAdsRewardHandler.Raise("RewardCross", 1, true);
    _requestingRewardAdStatus = RequestRewardAdStatusNode;
  }
  // One entry goes for each close, so two open ads of one kind need two closes before the sound
  // returns. A banner, or a close without an opening, finds no entry and leaves the volume alone.
  if (const auto open = std::ranges::find(m_silencingAds, type); open != m_silencingAds.end()) {
    m_silencingAds.erase(open);
    if (m_silencingAds.empty()) audio::SetMasterVolume(m_Vol);
  }
  OnAdsRemoveHandler.Raise(type);
}

}  // namespace quillomar
