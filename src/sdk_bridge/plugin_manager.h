#pragma once

#include <map>
#include <optional>

#include "sdk_bridge/ad_type.h"
#include "sdk_bridge/facades/ads_manager_script.h"
#include "sdk_bridge/facades/analytics_sdk_script.h"
#include "sdk_bridge/facades/internal_sdk_manager_script.h"
#include "sdk_bridge/facades/more_game_manager_script.h"
#include "sdk_bridge/facades/news_blast_script.h"
#include "sdk_bridge/facades/rate_tool_script.h"
#include "sdk_bridge/facades/runtime_permission_script.h"
#include "sdk_bridge/facades/share_controller_script.h"
#include "sdk_bridge/persistent_manager.h"

namespace quillomar {

/// The hub between the game and the Android side: it owns the facades, takes the Android side's
/// messages and passes on every ad event. `android::onDevice()` says whether there is such a side.
class PluginManager : public PersistentManager<PluginManager> {
 public:
  static constexpr char kObjectName[] = "[PluginManager]";
  static constexpr char kNoVideoAlert[] =
      "The video clip is not avaliable now. Please try it later! ";

  enum RequestRewardAdStatus {
    RequestRewardAdStatusNode,
    RequestRewardAdStatusRewarding,
    /// An interstitial stands in for the rewarded video, and pays when it closes.
    RequestRewardAdStatusCrossing,
    RequestRewardAdStatusFailed,
  };

  PluginManager();

  /// The banner is asked for in the first scene whose number is at least this.
  int showBannerSceneIdx = 1;

  Event<AdType> OnAdsLoadedHandler, OnAdsFailedHandler, OnAdsShowHandler, OnAdsRemoveHandler;
  /// The item, the amount, and whether the video was watched to its end.
  Event<std::string, int, bool> OnAdsRewardHandler;
  Event<> OnImageSaveSuccessed, OnImageSaveFailed, OnShareDidSuccessed, OnShareDidFailed;
  /// Hears the answer to RequestPermission. There is room for one callback.
  std::function<void(bool granted)> OnPermissionAction;

  // Each facade is made, and told where to answer, when it is first asked for.
  AdsManagerScript& adsPlugin();
  InternalSDKManagerScript& internalSDk();
  ShareControllerScript& sharePlugin();
  RateToolScript& rateTool();
  NewsBlastScript& newsBlast();
  RuntimePermissionScript& permissiom();
  AnalyticsSDKScript& analyticsPlugin() { return m_analyticsPlugin; }
  MoreGameManagerScript& moreGame() { return m_moreGamePage; }

  static bool netAvailable();
  static bool isWifi();
  bool newsblastIsShow() const { return m_newsblastIsShow; }
  bool isShowRate() const { return m_isShowRate; }

  void RateUs() { internalSDk().rateUs(); }
  bool HasRated() { return rateTool().HasRated(); }
  void QuitGame();
  /// For writing to the album.
  void RequestPermission();

  void RemoveAllAds() { adsPlugin().RemoveAd(AdTypeBannerAds); }
  bool CheckAdIsShowed(AdType type) const;
  bool CheckScreenAdIsShowed() const;
  /// A rewarded video, or else an interstitial behind the loading layer, or else an alert and
  /// false.
  bool ShowRewardAdOrShowCrossIfRewardNotReady();

  // The ad manager's reports.
  void OnAdsLoaded(AdType type) { OnAdsLoadedHandler.Raise(type); }
  void OnAdsFailed(AdType type);
  void OnAdsExpanded(AdType type);
  void OnAdsCollapsed(AdType type);
  void OnRewarded(bool complete) { OnAdsRewardHandler.Raise("Reward", 1, complete); }

  void Created() override;

 private:
  template <class Facade>
  Facade& Registered(std::optional<Facade>& facade,
                     void (Facade::*setReceiver)(const std::string&));
  Routine CheckIfBannerCanShow();
  void notifyGameIsReady();
  void AnswerPermission(bool granted);

  std::optional<AdsManagerScript> m_adsPlugin;
  std::optional<InternalSDKManagerScript> m_internalSDk;
  std::optional<ShareControllerScript> m_sharePlugin;
  std::optional<RateToolScript> m_rateTool;
  std::optional<NewsBlastScript> m_newsBlast;
  std::optional<RuntimePermissionScript> m_permissiom;
  AnalyticsSDKScript m_analyticsPlugin;
  MoreGameManagerScript m_moreGamePage;

  bool m_newsblastIsShow = false;
  bool m_isShowRate = false;
  std::map<AdType, bool> m_adsShowedKV;
  /// One entry for each full-screen ad that is open; two may be of one kind.
  std::vector<AdType> m_silencingAds;
  /// The master volume from before the first of them.
  float m_Vol = 0;
  RequestRewardAdStatus _requestingRewardAdStatus = RequestRewardAdStatusNode;
};

}  // namespace quillomar
