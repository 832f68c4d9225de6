#include <thread>

#include "ads/ad_support.h"
#include "ads/ads_test.h"
#include "ads/networks/ad_networks.h"
#include "desktop/stand_ins/mobile_ads_stand_in.h"
#include "engine/core/clock.h"

namespace quillomar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Ads = AdsTest;
using Network = AdsManager::InterstitialAdType;

const stand_ins::MobileAdsStandIn& mobile() {
  return dynamic_cast<stand_ins::MobileAdsStandIn&>(*AdNetworks::Get().mobile);
}

TEST_F(Ads, TheNetworksArePreloadedInOrderWithTheirWaits) {
  ads->vungle = true;
  // The played times add up: nothing by 0.15 s, the mobile network by 0.65, the promotion by 0.75,
  // nothing new by 2.65, and the video network by 2.85.
  Play(0.15f);
  EXPECT_THAT(Calls(), IsEmpty());
  Play(0.5f);
  EXPECT_THAT(Calls(), ElementsAre("mobile initialize", "mobile load banner",
                                   "mobile load interstitial", "mobile hide banner"));
  Play(0.1f);
  EXPECT_THAT(Calls(), ElementsAre("promo start promo-app", "promo cache Default"));
  Play(1.9f);
  EXPECT_THAT(Calls(), IsEmpty());
  Play(0.2f);
  EXPECT_THAT(Calls(), ElementsAre("video initialize video-app", "video load video-rewarded",
                                   "video load video-interstitial"));
}

TEST_F(Ads, ShortIdentifiersSwitchTheirKindsOff) {
  // A lone id gives the mobile network just an interstitial, without a banner or a video. The
  // promotion needs two parts, so one alone leaves it off.
  ids = {{AdTypeInterstitialAds, "a"}, {AdTypeCrosspromoAds, "b"}};
  Play(4);
  EXPECT_THAT(Calls(), ElementsAre("mobile initialize", "mobile load a"));
  EXPECT_FALSE(ads->ShowAds(AdTypeRewardedAds));
  EXPECT_FALSE(ads->ShowAds(AdTypeCrosspromoAds));
  EXPECT_FALSE(ads->ShowAds(AdTypeNone));
  EXPECT_EQ(CountLogged("AdsManager--->"), 0);
}

TEST_F(Ads, RequestsAreForChildrenAndDebugModeAddsTheTestDevice) {
  ads->forKids = true;
  stand_ins::Android().debugMode = true;
  stand_ins::Android().testDeviceId = "phone";
  Play(1);
  EXPECT_EQ(mobile().request.childDirected, true);
  EXPECT_THAT(mobile().request.extras,
              ElementsAre(testing::Pair("max_ad_content_rating", "G"),
                          testing::Pair("tag_for_under_age_of_consent", "true")));
  EXPECT_FALSE(mobile().configuration.childDirected.has_value());
  EXPECT_THAT(mobile().configuration.testDevices, ElementsAre("phone"));
  EXPECT_EQ(CountLogged("AdsManager--->testDeviceId: phone"), 1);
  EXPECT_TRUE(scene::Find("/Toast"));
}

TEST_F(Ads, TheAppSignatureIsNotLoggedEvenInDebugMode) {
  stand_ins::Android().debugMode = true;
  ids[AdTypeCrosspromoAds] = "app,hush-hush";
  Preload();
  EXPECT_EQ(CountLogged("AdsManager--->PreloadCrosspromAds app, ***"), 1);
  EXPECT_EQ(CountLogged("hush-hush"), 0);
}

TEST_F(Ads, AnInterstitialStopsTimeAndIsReloadedASecondOfGameTimeLater) {
  Preload();
  EXPECT_TRUE(hub->adsPlugin().ShowAd(AdTypeInterstitialAds));
  EXPECT_FALSE(ads->ShowAds(AdTypeInterstitialAds));
  // Five seconds pass with the ad up, but game time may move by no more than 0.05.
  const double shownAt = clock::time();
  CloseAdAfter(5);
  EXPECT_NEAR(clock::time(), shownAt, 0.05);
  EXPECT_THAT(Reports(),
              ElementsAre("shown AdTypeInterstitialAds", "closed AdTypeInterstitialAds"));
  // The wait for the reload starts at the close: 0.9 s brings no load yet, and 0.1 s more does.
  Play(0.9f);
  EXPECT_THAT(Calls(), ElementsAre("mobile show interstitial", "mobile destroy interstitial"));
  Play(0.1f);
  EXPECT_THAT(Calls(), ElementsAre("mobile load interstitial"));
}

TEST_F(Ads, AFailedLoadIsReportedAndNeverRetried) {
  script.failLoads = true;
  Play(4);
  EXPECT_THAT(Reports(), ElementsAre("failed AdTypeBannerAds", "failed AdTypeInterstitialAds",
                                     "failed AdTypeRewardedAds", "failed AdTypeCrosspromoAds"));
  EXPECT_THAT(Calls(), Contains("mobile destroy interstitial"));
  EXPECT_FALSE(ads->ShowAds(AdTypeInterstitialAds));
  Play(10);
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Ads, AnInterstitialFallsBackToTheOtherNetworkOnlyWhenAllowed) {
  ads->vungle = true;
  // One pass for each default network. The default shows first; a second request is refused until
  // showInterstitialAsPossible lets it go to the other network. Both ads are then up, and each
  // needs its own close.
  for (const auto& [first, order] :
       {std::pair(Network::Admob,
                  Lines{"mobile show interstitial", "video play video-interstitial"}),
        {Network::Vungle, {"video play video-interstitial", "mobile show interstitial"}}}) {
    Preload();
    ads->defaultInterstitialAdType = first;
    ads->showInterstitialAsPossible = false;
    EXPECT_TRUE(ads->ShowAds(AdTypeInterstitialAds));
    EXPECT_FALSE(ads->ShowAds(AdTypeInterstitialAds));
    ads->showInterstitialAsPossible = true;
    EXPECT_TRUE(ads->ShowAds(AdTypeInterstitialAds));
    EXPECT_EQ(Calls(), order);
    CloseAdAfter(1);
    CloseAdAfter(1);
    EXPECT_THAT(Reports(), Contains("closed AdTypeInterstitialAds").Times(2));
  }
}

TEST_F(Ads, AMissingVideoPlacementAnswersFalse) {
  ads->vungle = true;
  // Two parts name the app and the rewarded placement. The mobile network has no id either, so no
  // interstitial can come from anywhere.
  ids = {{AdTypeRewardedAds, "app,rewarded"}};
  EXPECT_FALSE(ads->ShowAds(AdTypeRewardedAds));
  Preload();
  EXPECT_FALSE(ads->ShowAds(AdTypeInterstitialAds));
  EXPECT_FALSE(ads->ShowInterstitialWithLoading());
  EXPECT_TRUE(ads->ShowAds(AdTypeRewardedAds));
}

TEST_F(Ads, ACrossPromotionLetsTimeRunAndCachesItselfAgain) {
  Preload();
  EXPECT_TRUE(ads->ShowAds(AdTypeCrosspromoAds));
  Play(1);
  EXPECT_FALSE(ads->ShowAds(AdTypeCrosspromoAds));
  EXPECT_EQ(clock::timeScale(), 1);
  CloseAdAfter(0);
  EXPECT_THAT(Reports(), ElementsAre("shown AdTypeCrosspromoAds", "closed AdTypeCrosspromoAds"));
  Play(1);
  EXPECT_TRUE(ads->ShowAds(AdTypeCrosspromoAds));
}

TEST_F(Ads, TheBannerIsAskedForOnceItsSceneHasCome) {
  scene::Register("Early", [] {});
  scene::Register("Late", [] {});
  scene::Load("Early");
  // One past the index of Early, so the banner has to wait until Late, registered next, is loaded.
  hub->showBannerSceneIdx = scene::buildIndex() + 1;
  Preload();
  EXPECT_FALSE(scene::Find("/StandInBanner"));
  scene::Load("Late");
  Play(1.5f);
  EXPECT_TRUE(scene::Find("/StandInBanner"));
  Play(5);
  EXPECT_THAT(Calls(), ElementsAre("mobile show banner"));
}

TEST_F(Ads, ABannerWishWaitsForTheLoadAndARemovedBannerIsNotUsedAgain) {
  ads->SetBannerVisible(true);
  hub->RemoveAllAds();
  // True although nothing is loaded yet: the wish is kept, and the banner appears once Preload has
  // run.
  EXPECT_TRUE(ads->ShowAds(AdTypeBannerAds));
  Preload();
  EXPECT_TRUE(scene::Find("/StandInBanner"));

  hub->RemoveAllAds();
  ads->ShowAds(AdTypeBannerAds);
  ads->RemoveAllAds();
  // Covers both removals: each ad is destroyed once, and the banner wish between them asks nothing
  // of the network.
  EXPECT_THAT(Calls(), ElementsAre("mobile destroy banner", "mobile destroy interstitial"));
  EXPECT_FALSE(scene::Find("/StandInBanner"));
  EXPECT_FALSE(ads->ShowAds(AdTypeRewardedAds));
}

TEST_F(Ads, ACallbackFromAnotherThreadRunsOnTheMainOneOrNotAtAll) {
  std::vector<std::thread::id> threads;
  const auto note = [&] { threads.push_back(std::this_thread::get_id()); };
  const Callback callback = ads::OnMainThread(ads, note);
  std::thread(callback).join();
  Frames(1);
  EXPECT_THAT(threads, ElementsAre(std::this_thread::get_id()));

  std::thread(callback).join();
  // The manager goes while a call is still waiting for its frame, so that call must be dropped.
  DestroyNow(ads->object());
  Frames(1);
  // Calls keep coming from another thread while the game restarts. None may reach note, so the
  // count stays at 1.
  std::thread duringShutdown([&] {
    for (int call = 0; call < 1000; ++call) callback();
  });
  RestartGame();
  duringShutdown.join();
  callback();
  Frames(1);
  EXPECT_EQ(threads.size(), 1u);
}

}  // namespace
}  // namespace quillomar
