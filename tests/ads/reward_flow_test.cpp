/*
 * Checks what a watched video pays, and what takes its place when there is none: an interstitial
 * behind a loading layer, or else an alert. Requests go through the plugin manager, and a report
 * of item, amount and completion tells of the pay. The last tests drive the loading layer itself,
 * which must call its ad on time and leave by itself.
 */
#include "ads/ads_test.h"
#include "desktop/stand_ins/ad_cards.h"
#include "engine/core/clock.h"
#include "engine/ui/text.h"

namespace quillomar {
namespace {

using stand_ins::kVideoSeconds;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using RewardFlow = AdsTest;

TEST_F(RewardFlow, AVideoPaysOnlyWhenItWasWatched) {
  Preload();
  EXPECT_TRUE(hub->ShowRewardAdOrShowCrossIfRewardNotReady());
  CloseAdAfter(kVideoSeconds);
  EXPECT_THAT(Reports(),
              ElementsAre("shown AdTypeRewardedAds", "Reward 1 true", "closed AdTypeRewardedAds"));
  // Gives the next video time to load. That one is closed after 1 s, before its end, so no reward
  // report comes.
  Play(2);
  EXPECT_TRUE(hub->ShowRewardAdOrShowCrossIfRewardNotReady());
  CloseAdAfter(1);
  EXPECT_THAT(Reports(), ElementsAre("shown AdTypeRewardedAds", "closed AdTypeRewardedAds"));
}

TEST_F(RewardFlow, TheVideoNetworkReportsAnUnfinishedViewAndLoadsAgain) {
  ads->vungle = true;
  Preload();
  EXPECT_TRUE(hub->ShowRewardAdOrShowCrossIfRewardNotReady());
  CloseAdAfter(1);
  EXPECT_THAT(Reports(),
              ElementsAre("shown AdTypeRewardedAds", "Reward 1 false", "closed AdTypeRewardedAds"));
  Play(1.1f);
  EXPECT_THAT(Calls(), ElementsAre("video play video-rewarded", "video load video-rewarded"));
}

TEST_F(RewardFlow, AVideoThatFailsToShowStopsNothing) {
  Preload();
  script.failShows = true;
  EXPECT_TRUE(hub->ShowRewardAdOrShowCrossIfRewardNotReady());
  Play(2);
  EXPECT_THAT(Reports(), IsEmpty());
  EXPECT_THAT(Calls(), Contains("mobile load rewarded"));
}

TEST_F(RewardFlow, WithoutAVideoAnInterstitialShowsAfterTheLoadingLayerAndPaysOnce) {
  ids[AdTypeInterstitialAds] = "interstitial";
  Preload();
  EXPECT_TRUE(hub->ShowRewardAdOrShowCrossIfRewardNotReady());
  // The layer calls its ad at two seconds, so nothing is asked by 1.9 s; the ad comes up within
  // the next second and is closed there.
  Play(1.9f);
  EXPECT_THAT(Calls(), IsEmpty());
  CloseAdAfter(1);
  EXPECT_THAT(Reports(), ElementsAre("shown AdTypeInterstitialAds", "RewardCross 1 true",
                                     "closed AdTypeInterstitialAds"));
  Play(2.4f);
  EXPECT_TRUE(scene::Find("/AdsLoading"));
  Play(0.2f);
  EXPECT_FALSE(scene::Find("/AdsLoading"));

  ads->ShowAds(AdTypeInterstitialAds);
  CloseAdAfter(1);
  EXPECT_THAT(Reports(), testing::Not(Contains("RewardCross 1 true")));
}

TEST_F(RewardFlow, AFailedLoadBeforeTheSubstituteClosesCancelsItsPay) {
  ids[AdTypeInterstitialAds] = "interstitial";
  Preload();
  hub->ShowRewardAdOrShowCrossIfRewardNotReady();
  // Comes while the loading layer still waits. The substitute is shown all the same, but the pay
  // that hung on it is gone.
  hub->OnAdsFailed(AdTypeInterstitialAds);
  CloseAdAfter(3);
  EXPECT_THAT(Reports(), ElementsAre("failed AdTypeInterstitialAds", "shown AdTypeInterstitialAds",
                                     "closed AdTypeInterstitialAds"));
}

TEST_F(RewardFlow, WithNothingToShowThereIsAnAlert) {
  EXPECT_FALSE(hub->ShowRewardAdOrShowCrossIfRewardNotReady());
  EXPECT_EQ(scene::Find("/Alert/Card/Message")->Get<Text>()->text,
            "The video clip is not avaliable now. Please try it later! ");
}

TEST_F(RewardFlow, TheLoadingLayerGoesAwayEvenIfItsAdIsGone) {
  Preload();
  ads->studio = AdsLoadingLayer::AdsLoadingStudio::Drovell;
  EXPECT_TRUE(ads->ShowInterstitialWithLoading());
  // The ad is removed while the layer waits for it. The layer must still end after 4.5 * 60 = 270
  // frames, give or take one.
  ads->RemoveAd(AdTypeInterstitialAds);
  const Ref<Object> layer = scene::Find("/AdsLoadingDr");
  EXPECT_NEAR(PlayUntil([&] { return !layer; }), 4.5 * 60, 1);
  EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(RewardFlow, TheLoadingLayerGoesAwayEvenIfItsAdThrows) {
  AdsLoadingLayer::ShowAdsBlock([] { throw std::runtime_error("the network broke"); }, 2, {});
  EXPECT_NEAR(PlayUntil([] { return !scene::Find("/AdsLoading"); }), 4.5 * 60, 1);
  EXPECT_EQ(TakeError("the network broke"), 1);
}

TEST_F(RewardFlow, OverlappingLoadingLayersBothCallAndOutliveTheScene) {
  std::vector<double> calledAt;
  // Begun at 0 and 0.5 s, the layers call at 2 and 2.5 s, and the scene changes at 1 s, before
  // either call. The 4.1 s played after that end at 5.1, just past the second layer's end at 0.5 +
  // 4.5 = 5.
  for (int layer = 0; layer < 2; ++layer) {
    AdsLoadingLayer::ShowAdsBlock([&] { calledAt.push_back(clock::time()); }, 2, {});
    Play(0.5f);
  }
  scene::Register("Next", [] {});
  scene::Load("Next");
  Play(4.1f);
  EXPECT_THAT(calledAt, ElementsAre(testing::DoubleNear(2, 0.02), testing::DoubleNear(2.5, 0.02)));
  EXPECT_FALSE(scene::Find("/AdsLoading"));
  EXPECT_THAT(AdsLoadingLayer::blocks, IsEmpty());
  // Removing a layer that is no longer listed must do no harm.
  AdsLoadingLayer::Remove(0);
}

}  // namespace
}  // namespace quillomar
