/*
 * Leaves the level through the home button at many moments and checks that the home page comes up
 * clean and the game can still be played. Automatic play brings the game to a named step, the
 * button is tapped, and leftovers, volume and cake counts are compared with those of a fresh
 * start. A whole cake is then made to show that nothing was spoiled. Other tests put a pop-up or
 * an ad between the finger and the button.
 */
#include "autoplay/chores.h"
#include "autoplay/leftovers.h"
#include "autoplay/menus.h"
#include "autoplay/party_table.h"
#include "autoplay/play_through.h"
#include "autoplay/player_test.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "level/habits.h"
#include "shell/loading/loading.h"

namespace quillomar::Level1 {
namespace {

using autoplay::CakeCounts;
using autoplay::Leftovers;
using autoplay::Player;

/// The whole game with its ads, from the launch on.
class LeavingTest : public PlayerTest {
 protected:
  LeavingTest() : PlayerTest(/*ads=*/true) { autoplay::StartGame(player); }

  void PlayTo(int cake, const std::string& step) {
    autoplay::DoChoresUntil(player, cake, [&] { return player.step() == step; });
  }

  /// As soon as a finger can get at it.
  void TapHome() {
    player.WaitUntil("the home button", [] { return Player::InReach(ui()->btnHome); });
    player.Tap(Player::At(ui()->btnHome));
  }

  // Both cake counts must still be zero, so this has to come before PlayWholeCake, which ends with
  // both at one.
  void ExpectCleanHomePage() {
    autoplay::WaitForPage(player, "HomePage");
    EXPECT_EQ(Leftovers(), "");
    EXPECT_EQ(audio::masterVolume(), 1);
    EXPECT_EQ(CakeCounts(), glm::ivec2(0));
  }

  void PlayWholeCake(int cake) {
    autoplay::WatchHomeIntro(player);
    autoplay::GoToMap(player);
    autoplay::MakeCake(player, cake);
    EXPECT_EQ(Leftovers(), "");
    EXPECT_EQ(CakeCounts(), glm::ivec2(1));
  }
};

/// The kitchen is the same for every cake but for its number of layers, so one cake does for it.
struct Stretch {
  int cake;
  const char* from;
  const char* to;
};

// GoogleTest finds this function by argument-dependent lookup. Without it a failure would show the
// raw bytes of the struct.
void PrintTo(const Stretch& stretch, std::ostream* out) { *out << "from-" << stretch.from; }

class LeavingEachStepTest : public LeavingTest, public testing::WithParamInterface<Stretch> {};

// Each visit gets a step further, so it also shows that the one before has spoiled nothing.
TEST_P(LeavingEachStepTest, TheHomeButtonWorksInTheMiddleOfEveryStep) {
  const auto [cake, from, to] = GetParam();
  int steps = 0;
  // Only steps inside the level count, so the way through the home page and the map does not shift
  // the number.
  player.onStep.Bind([&](const std::string&) { steps += scene::name() == "Level1"; });

  PlayTo(cake, from);
  // The step named by the end of the stretch is left too, and only then does the loop stop.
  for (bool last = false; !last;) {
    SCOPED_TRACE("left in " + player.step());
    last = player.step() == to;
    TapHome();
    ExpectCleanHomePage();
    // If a visit was left in its fifth step, the count is reset and the next visit plays until its
    // sixth.
    const int further = std::exchange(steps, 0) + 1;
    if (!last) autoplay::DoChoresUntil(player, cake, [&] { return steps == further; });
  }
  PlayWholeCake(cake);
}

INSTANTIATE_TEST_SUITE_P(Stretches, LeavingEachStepTest,
                         testing::Values(Stretch{2, "use-Flour-on-Target", "Bottle_2"},
                                         Stretch{2, "Bottle_2", "bar-11"},
                                         Stretch{2, "frosting", "next-after-bar-21"},
                                         Stretch{1, "bar-10", "next-after-bar-21"},
                                         Stretch{3, "bar-12", "eating"},
                                         Stretch{4, "bar-8", "next-after-bar-9"}));

TEST_F(LeavingTest, APopupKeepsTheHomeButtonUntilItIsClosing) {
  PlayTo(4, "eating");
  player.Tap("ShareBtn");
  const Ref<Object> popup = player.WaitFor("SharePopUp");
  // The taps go to a point on the screen and so land on whatever covers the button. Neither may
  // the pop-up close nor a journey begin.
  for (int tap = 0; tap < 60; ++tap) player.Tap(Player::At(ui()->btnHome));
  EXPECT_TRUE(popup);
  EXPECT_FALSE(Loading::current);

  player.Tap("CloseBtn");
  TapHome();
  ExpectCleanHomePage();
  PlayWholeCake(1);
}

TEST_F(LeavingTest, AnAdThatOpensOnTheWayHomeOnlyHoldsUpTheJourney) {
  PlayTo(1, "next");
  TapHome();
  const Ref<Object> ad = player.WaitFor("/StandInAd");
  player.Wait(20);
  // The journey has already begun and waits behind the ad, with game time stopped.
  EXPECT_TRUE(ad && Loading::current);
  EXPECT_EQ(clock::timeScale(), 0);
  ExpectCleanHomePage();
  PlayWholeCake(3);
}

TEST_F(LeavingTest, AnAdKeepsTheHomeButtonUntilItIsClosed) {
  PlayTo(1, "next-after-bar-21");
  const Ref<Object> ad = player.WaitFor("/StandInAd");
  for (int tap = 0; tap < 60; ++tap) player.Tap(Player::At(ui()->btnHome));
  EXPECT_TRUE(ad);
  EXPECT_FALSE(Loading::current);

  // TapHome waits until the button can be reached, which is not the case while the ad covers it.
  TapHome();
  ExpectCleanHomePage();
  PlayWholeCake(2);
}

}  // namespace
}  // namespace quillomar::Level1
