/*
 * Drives the map page through taps, drags and key presses and reads the outcome from preferences,
 * the scene, the loading screen and the sounds heard. Most tests open the page directly and skip
 * the launch; the one about the sound switch restarts the game to see what was stored. The ad
 * tests subscribe to the hub's show event and play frames until an ad other than a banner opens.
 */
#include "autoplay/play_through.h"
#include "engine/audio/audio.h"
#include "engine/core/input.h"
#include "scenes/pages/page_test.h"
#include "sdk_bridge/plugin_manager.h"
#include "shell/loading/loading.h"
#include "shell/pages/map_page_manager.h"
#include "shell/popups/rate_us_pop_up.h"

namespace quillomar {
namespace {

using MapPageTest = PageTest;

// Zero is the resting place; the value is negative while the cakes are still scrolling in and
// after a drag downwards.
float Scroll() { return scene::Find("Viewport/Content")->anchoredPosition().y; }

TEST_F(MapPageTest, ScrollsIntoPlaceWithEveryCakeInReachAndThenFollowsTheFinger) {
  Open("MapPage");
  Play(3.9f);
  // The page is still moving at 3.9 seconds, so this tap must not count as a choice.
  Tap(At(scene::Find("horse_4")));
  EXPECT_FALSE(prefs::Has("ChooseType"));
  EXPECT_LT(Scroll(), 0);
  EXPECT_EQ(TimesHeard("UI/level_button"), 3);

  Play(0.4f);
  EXPECT_EQ(Scroll(), 0);
  for (const Ref<Object>& cake : MapPageManager::Instance->viewController->buttons) {
    EXPECT_TRUE(autoplay::Player::InReach(cake)) << cake->name;
  }

  // The point is taken before the drag, because the cake moves along with the content.
  const Vec2 onCake = At(scene::Find("horse_4"));
  Drag(onCake, onCake - Vec2(0, 300));
  EXPECT_LT(Scroll(), -250);
  EXPECT_FALSE(prefs::Has("ChooseType")) << "a drag is no choice";
}

TEST_F(MapPageTest, TheFirstCakeTappedIsTheOneThatIsMade) {
  Open("MapPage");
  player.Tap("horse_3");
  // The second tap comes before the loading screen exists, so it could still replace the choice if
  // the page accepted it.
  Tap(At(scene::Find("horse_2")));
  // PlayUntil counts frames, 60 to the second, so 148 is about 2.5 seconds.
  EXPECT_NEAR(PlayUntil([] { return static_cast<bool>(Loading::current); }), 148, 1);
  EXPECT_EQ(prefs::GetString("ChooseType"), "horse_3");
  EXPECT_EQ(Loading::current->nextScene, "Level1");
  EXPECT_EQ(Loading::current->delay, 1);
  EXPECT_THAT(scene::Find("ChoiceSparkles")->position(),
              Near(scene::Find("Place_3")->position() - Vec3(0, 0.3f, 0)));
}

TEST_F(MapPageTest, TheSoundSwitchSurvivesARestart) {
  Open("MapPage");
  player.Tap("SoundButton");
  EXPECT_EQ(audio::masterVolume(), 0);

  RestartGame();
  autoplay::StartGame(player);
  player.WaitUntilInReach(scene::Find("SoundButton"));
  EXPECT_EQ(audio::masterVolume(), 0);
  EXPECT_TRUE(scene::Find("SoundButton/Muted"));

  player.Tap("SoundButton");
  EXPECT_EQ(audio::masterVolume(), 1);
  EXPECT_EQ(prefs::GetInt("audio"), 1);
  EXPECT_FALSE(scene::Find("SoundButton/Muted"));
}

TEST_F(MapPageTest, TheHomeButtonLeadsHomeWithoutRestartingTheTune) {
  Open("MapPage");
  player.Tap("HomeButton");
  autoplay::WaitForPage(player, "HomePage");
  EXPECT_EQ(TimesHeard("music_home"), 1);
}

TEST_F(MapPageTest, AsksForARatingAfterExactlyThreeCakes) {
  // Only a count of exactly 3 opens the popup and resets the count to 0; 2 and 4 stay as they
  // were. Three comes last, so the popup is still up when the cake is chosen below.
  for (const int cakes : {2, 4, 3}) {
    prefs::SetInt("play_lv_times", cakes);
    Open("MapPage");
    EXPECT_EQ(scene::FindAll<RateUsPopUp>().size(), cakes == 3 ? 1u : 0u);
    EXPECT_EQ(prefs::GetInt("play_lv_times"), cakes == 3 ? 0 : cakes);
  }
  autoplay::ChooseCake(player, 1);
}

TEST_F(MapPageTest, EverySecondOfferOfARatingOpensThePopup) {
  Open("MapPage");
  // Popups stay open between calls, so the number adds up: calls two and four each open one,
  // giving 0, 1, 1, 2.
  for (const std::size_t popups : {0, 1, 1, 2}) {
    MapPageManager::Instance->viewController->rateus();
    EXPECT_EQ(scene::FindAll<RateUsPopUp>().size(), popups);
  }
}

TEST_F(MapPageTest, TheBackKeyDoesNothing) {
  Open("MapPage");
  player.PressBackKey();
  player.WaitUntilInReach(scene::Find("horse_1"), 5);
}

class PageAdsTest : public PageTest {
 protected:
  PageAdsTest() : PageTest(true) {}

  // Returns the first kind of ad to open within the time limit. Banners are ignored by the
  // listener, so a banner as the result means that no other ad came. The listener refers to a
  // local variable and must be removed before returning.
  AdType NextAd() {
    std::optional<AdType> shown;
    auto& event = PluginManager::Instance()->OnAdsShowHandler;
    const ListenerId id = event.Add(PluginManager::Instance(), [&](AdType type) {
      if (type != AdTypeBannerAds) shown = type;
    });
    PlayUntil([&] { return shown.has_value(); }, 3);
    event.Remove(id);
    return shown.value_or(AdTypeBannerAds);
  }
};

TEST_F(PageAdsTest, ThePlayButtonBringsACrossPromotion) {
  Open("HomePage");
  autoplay::WatchHomeIntro(player);
  player.Press(scene::Find("PlayButton"));
  input::Release(input::pointerPosition());
  // NextAd hears only what opens after it has subscribed, so no frames are played between the
  // release and this call.
  EXPECT_EQ(NextAd(), AdTypeCrosspromoAds);
}

TEST_F(PageAdsTest, TheFirstCakeBringsAnInterstitialAndAnotherARewardedVideo) {
  for (const int cake : {1, 3}) {
    RestartGame();
    Open("MapPage");
    // The level has nothing to do with it.
    scene::Register("Level1", [] {});
    autoplay::ChooseCake(player, cake);
    EXPECT_EQ(NextAd(), cake == 1 ? AdTypeInterstitialAds : AdTypeRewardedAds);
  }
}

}  // namespace
}  // namespace quillomar
