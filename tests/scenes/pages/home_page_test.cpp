/*
 * Plays the home page: the timed intro, the corner buttons, the logo, and the questions asked
 * before quitting, resetting or rating. Each test opens the page afresh, and those about timing
 * rely on the intro starting at that moment. Results are read from stored preferences, from the
 * sounds heard and from the pop-ups that are open.
 */
#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/io/files.h"
#include "scenes/pages/page_test.h"
#include "shell/loading/loading.h"
#include "shell/pages/home_page_manager.h"
#include "shell/popups/confirm_pop_up_controller.h"
#include "shell/promo/shipped_page.h"

namespace quillomar {
namespace {

class HomePageTest : public PageTest {
 protected:
  HomePageTest() { Open("HomePage"); }
};

TEST_F(HomePageTest, TheIntroFollowsItsClockAndOnlyThenLetsTheChildPlay) {
  const double start = clock::time();
  const Ref<Object> play = scene::Find("PlayButton");
  const std::pair<const char*, double> cues[] = {{"Vo/ballon1", 1},        {"Vo/cake1", 2},
                                                 {"Vo/cake2", 3},          {"Vo/cake3", 4},
                                                 {"Vo/effect", 5},         {"Sounds/Home/logo", 7},
                                                 {"Sounds/Home/logo1", 7}, {"UI/button_close", 15}};
  // Cues are awaited one after another, so the table must stay in order of time. The button has to
  // remain at scale zero until the last cue, at 15 seconds.
  for (const auto& [sound, time] : cues) {
    EXPECT_EQ(play->localScale.x, 0);
    PlayUntil([&, name = sound] { return TimesHeard(name) > 0; });
    EXPECT_NEAR(clock::time() - start, time, 0.06) << sound;
  }
  EXPECT_EQ(scene::FindFirst<HomePageManager>()->mainAnimation->clipName(), "standby");

  Play(0.3f);
  // At 0.3 seconds the button is already visible but must not answer. A second later it has
  // reached its full size of 1.1 and does.
  Tap(At(play));
  EXPECT_FALSE(Loading::current) << "the button is still growing";
  Play(1);
  EXPECT_NEAR(play->localScale.x, 1.1f, 0.005f);
  Tap(At(play));
  EXPECT_EQ(Loading::current->nextScene, "MapPage");
  EXPECT_EQ(Loading::current->delay, 1.2f);
  EXPECT_TRUE(play->GetInChildren<Emitter>()->isPlaying());

  // Once the journey to the map has begun, the back key must not open the question about quitting.
  player.PressBackKey();
  EXPECT_FALSE(ConfirmPopUpController::instance) << "the page is being left";
}

TEST_F(HomePageTest, TheCornerButtonsFindTheirCornersWheneverTheWindowIsResized) {
  // While they wait, while they fly in, and once they have arrived.
  for (const float resizedAt : {3.f, 13.8f, 14.5f}) {
    SCOPED_TRACE(resizedAt);
    screen::SetWindowSize({720, 960});
    Open("HomePage");
    Play(resizedAt);
    screen::SetWindowSize({640, 1136});
    // Every round adds up to 15 seconds, so the buttons are compared at the same point of the
    // intro whenever the resize came.
    Play(15 - resizedAt);
    EXPECT_THAT(scene::Find("PrivacyButton")->position(), Near(Vec3(-2.78f, -5.18f, 0)));
    EXPECT_THAT(scene::Find("MoreButton")->position(), Near(Vec3(2.78f, -5.18f, 0)));
  }
}

TEST_F(HomePageTest, TheLogoSquashesOnceHoweverOftenItIsTapped) {
  // The logo arrives at 7 seconds, so by now it stands still.
  Play(9);
  const Ref<Object> logo = scene::Find("Logo");
  for (int round = 1; round <= 2; ++round) {
    Tap(At(logo));
    // The second tap falls into the running squash and must neither deepen it nor sound again. The
    // second round shows that the logo answers once more after it has settled.
    Tap(At(logo));
    Frames(6);
    EXPECT_THAT(logo->localScale, Near(Vec3(1.05f, 0.95f, 1)));
    Play(0.5f);
    EXPECT_THAT(logo->localScale, Near(Vec3(1, 1, 1)));
    EXPECT_EQ(TimesHeard("button"), round);
  }
}

TEST_F(HomePageTest, TheBackKeyAsksOnceAndQuitsOnlyAfterAYes) {
  // No comes first, since a request to quit would otherwise already stand when the refusal is
  // checked.
  for (const bool yes : {false, true}) {
    player.PressBackKey();
    player.PressBackKey();
    // This has to be an assertion that stops the test, because the next line reads through the
    // pop-up.
    ASSERT_EQ(scene::FindAll<ConfirmPopUpController>().size(), 1u);
    EXPECT_EQ(ConfirmPopUpController::instance->txtInfo->text,
              "Are you sure you want to quit this game?");
    Answer("ConfirmPopUp", yes ? "Yes" : "No");
    EXPECT_EQ(app::quitRequested(), yes);
  }
}

TEST_F(HomePageTest, ProgressIsResetOnlyAfterAYes) {
  prefs::SetInt("UnlockRoleIndex", 5);
  // After a No the stored 5 survives, which leaves the second round something to reset to 1.
  for (const bool yes : {false, true}) {
    player.Tap("ResetButton");
    EXPECT_EQ(ConfirmPopUpController::instance->txtInfo->text, "Reset all progress?");
    Answer("ConfirmPopUp", yes ? "Yes" : "No");
    EXPECT_EQ(prefs::GetInt("UnlockRoleIndex"), yes ? 1 : 5);
  }
}

TEST_F(HomePageTest, PrivacyAndMoreOpenPagesThatComeWithTheGame) {
  std::vector<std::string> opened;
  // The opener only records the address and reports success, so no browser is started.
  app::SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
  player.Tap("PrivacyButton");
  player.Tap("MoreButton");
  EXPECT_THAT(opened, testing::ElementsAre(ShippedPageUrl("privacy"), ShippedPageUrl("credits")));
  // The addresses alone would prove little, so the pages themselves have to be readable among the
  // assets.
  EXPECT_TRUE(files::Read(app::assetsFolder() / "pages/privacy.html"));
  EXPECT_TRUE(files::Read(app::assetsFolder() / "pages/credits.html"));
}

TEST_F(HomePageTest, EveryWayOutOfTheRatingStoresItsAnswerAndFreesThePage) {
  const struct {
    std::string first, second;
    int rated, completeCount;
  } cases[] = {
      {"Close", "", 0, 2},
      {"RateButton", "", 1, 2},
      {"WhyButton", "Yes", 1, 2},
      {"WhyButton", "No", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + " " + c.second);
    // Both values are set again for each case, because the case before may have stored a rating or
    // cleared the count.
    prefs::SetInt("rate_us", 0);
    prefs::SetInt("lv_complete_count", 2);
    player.Tap("RateUsButton");
    Answer("RateUsPopUp", c.first);
    // Only the Why button leads to a second question. Refusing there sets the count of completed
    // levels back to 0, while the other ways keep it at 2.
    if (!c.second.empty()) Answer("ReteUsSecondPopUp", c.second);
    EXPECT_EQ(prefs::GetInt("rate_us"), c.rated);
    EXPECT_EQ(prefs::GetInt("lv_complete_count"), c.completeCount);
    // Being able to reach the play button shows that no pop-up still covers the page.
    player.WaitUntilInReach(scene::Find("PlayButton"));
  }
}

}  // namespace
}  // namespace quillomar
