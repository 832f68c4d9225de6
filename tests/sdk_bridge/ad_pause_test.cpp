#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "sdk_bridge/global_manager.h"
#include "sdk_bridge/plugin_manager.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

struct Speaker : Component {
  Speaker() {
    OnMessage("Pause", [this] { heard += "Pause "; });
    OnMessage("Resume", [this] { heard += "Resume "; });
  }
  std::string heard;
};

class AdPause : public EngineTest {
 protected:
  // The global manager has to exist before an ad opens, since it does the pausing. A volume of 0.5
  // tells a restored volume from one merely set back to 1.
  AdPause() {
    GlobalManager::Instance();
    audio::SetMasterVolume(0.5f);
  }

  Ref<Speaker> speaker = Object::Create("[AudioManager]")->Add<Speaker>();
  Ref<PluginManager> hub = PluginManager::Instance();
};

TEST_F(AdPause, EachKindOfAdStopsWhatItShouldAndGivesItBack) {
  struct Case {
    AdType type;
    bool silences, stopsTime;
  };
  // A second global manager must add no second subscription.
  const Ref<GlobalManager> twin = Object::Create("Twin")->Add<GlobalManager>();
  EXPECT_FALSE(twin);

  for (const Case c : {Case{AdTypeInterstitialAds, true, true},
                       {AdTypeRewardedAds, true, true},
                       {AdTypeCrosspromoAds, true, false},
                       {AdTypeBannerAds, false, false}}) {
    SCOPED_TRACE(NameOf(c.type));
    hub->OnAdsExpanded(c.type);
    EXPECT_TRUE(hub->CheckAdIsShowed(c.type));
    EXPECT_EQ(hub->CheckScreenAdIsShowed(), c.silences);
    EXPECT_EQ(audio::masterVolume(), c.silences ? 0 : 0.5f);
    EXPECT_EQ(clock::timeScale(), c.stopsTime ? 0 : 1);

    hub->OnAdsCollapsed(c.type);
    EXPECT_FALSE(hub->CheckAdIsShowed(c.type));
    EXPECT_EQ(audio::masterVolume(), 0.5f);
    EXPECT_EQ(clock::timeScale(), 1);
    // Emptying the text here keeps rounds apart. A doubled subscription would show up as a
    // repeated word.
    EXPECT_EQ(std::exchange(speaker->heard, ""), c.silences ? "Pause Resume " : "");
  }
}

TEST_F(AdPause, TheVolumeComesBackAtTheLastCloseOfOverlappingAds) {
  // The second ad is once of the same kind and once of another. With two interstitials open, the
  // first close must leave one counted, so the volume stays 0 until the second close.
  for (const AdType second : {AdTypeInterstitialAds, AdTypeCrosspromoAds}) {
    hub->OnAdsExpanded(AdTypeInterstitialAds);
    hub->OnAdsExpanded(second);
    hub->OnAdsCollapsed(AdTypeInterstitialAds);
    EXPECT_EQ(audio::masterVolume(), 0);
    hub->OnAdsCollapsed(second);
    EXPECT_EQ(audio::masterVolume(), 0.5f);
  }
}

TEST_F(AdPause, ACloseWithoutAnOpenLeavesTheVolumeAlone) {
  hub->OnAdsCollapsed(AdTypeRewardedAds);
  EXPECT_EQ(audio::masterVolume(), 0.5f);
}

}  // namespace
}  // namespace quillomar
