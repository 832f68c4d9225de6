/*
 * Serves finished cakes, eats them and checks bites, prompts, sounds and the pixels on the screen.
 * The table tests go through the player's own taps, and their durations are counted in frames at
 * 60 to the second. Pictures of the cake are compared by CountChanged, which allows for small
 * differences in shade. The tests at the end need no table: they put the meter, the gem thrower,
 * the delay and the eye on bare objects.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game_ui/display/display_sprite_frames.h"
#include "level/eating/creat_gem.h"
#include "level/eating/eat_cotton.h"
#include "level/eating/eat_rain_bowl.h"
#include "level/eating/eye_follow_mouse.h"
#include "level/party_table_test.h"
#include "scenes/common/props.h"

namespace quillomar::Level1 {
namespace {

using namespace autoplay;
using testing::AllOf;
using testing::Ge;
using testing::Le;

/// Where the cakes stand, clear of the buttons and the prompt.
Pixels CakeOnScreen() { return graphics::ReadScreen().Cropped({130, 290, 380, 480}); }

/// The pixels that differ by more than a shade.
int CountChanged(const Pixels& a, const Pixels& b) {
  // Both pictures must have the same size, since the second is read at the positions of the first.
  // A pixel counts once, however many of its colours differ, and its alpha is ignored.
  int changed = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    const auto apart = [&](int c) { return std::abs(a.rgba[i + c] - b.rgba[i + c]) > 40; };
    changed += apart(0) || apart(1) || apart(2);
  }
  return changed;
}

class EatingTest : public PartyTableTest {
 protected:
  Ref<EatCotton> StartEating() {
    player.Tap("EatButton");
    return player.WaitFor("Eater")->Get<EatCotton>();
  }
};

class HelpingsTest : public EatingTest, public testing::WithParamInterface<int> {};

TEST_P(HelpingsTest, TheCakeLastsFifteenToThirtyBitesTwiceOverAndCountsOnce) {
  Serve(GetParam());
  // The prompt is due after 240 frames for cake 4 and after 540 for the others, give or take 4.
  const int seconds = GetParam() == 4 ? 4 : 9;
  EXPECT_NEAR(PlayUntil([&] { return view->tapToEat->activeSelf(); }), 60 * seconds, 4);

  const int bites = EatCake(player);
  EXPECT_THAT(bites, AllOf(Ge(15), Le(30)));
  EXPECT_EQ(EatCake(player), bites);
  EXPECT_EQ(Heard("Vo/eatagain"), 2);
  // Two whole helpings have been eaten and nothing is counted yet. Finishing the level counts the
  // cake, once.
  EXPECT_EQ(view->GetPlayLvTimes(), 0);

  FinishLevel(player);
  RestartGame();
  EXPECT_EQ(prefs::GetInt("play_lv_times"), 1);
  EXPECT_EQ(prefs::GetInt("lv_complete_count"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cakes, HelpingsTest, testing::Values(1, 2, 3, 4));

TEST_F(EatingTest, BitesGoIntoAPhotoOfTheVeryCakeWhichComesBackWhole) {
  Serve(4);
  Play(3.5f);
  const Pixels made = CakeOnScreen();
  // The first picture shows the real stickers. Two seconds later their container is hidden, so the
  // second can match it only if the photo looks like the cake.
  Play(2);
  ASSERT_FALSE(view->stickerContainer->activeInHierarchy());
  EXPECT_LT(CountChanged(made, CakeOnScreen()), 100);

  EatCake(player);
  EXPECT_GT(CountChanged(made, CakeOnScreen()), 20'000);
  Play(5);
  EXPECT_LT(CountChanged(made, CakeOnScreen()), 100);
}

TEST_F(EatingTest, TheSpongeStaysHiddenUntilTheFirstBite) {
  Serve(4);
  // By now the photo has replaced the real cake, as the test above shows, so whatever changes next
  // comes from starting to eat.
  Play(5.5f);
  const Pixels made = CakeOnScreen();
  StartEating();
  EXPECT_LT(CountChanged(made, CakeOnScreen()), 100);
}

TEST_F(EatingTest, StickersStayPutOnceTheCakeIsServed) {
  Serve(4);
  const Ref<Object> sticker = view->stickerContainer->child(1)->child(0);
  Drag(At(sticker), At(Vec3(0, -4, 0)));
  // Long enough for a sticker thrown off the cake to be gone, if it could still be dragged.
  Play(1.5f);
  EXPECT_TRUE(sticker);
}

TEST_F(EatingTest, APromptTappedAsItGrowsOnlyShrinks) {
  Serve(4);
  EatCake(player);
  PlayUntil([&] { return view->tapToEat->activeSelf(); });
  // The prompt is caught partway through its growth. From the tap on, each look at it must find it
  // no larger than the last, until the cake is back about a second later.
  Play(0.6f);
  Tap(At(view->tapToEat));
  float last = view->tapToEat->localScale.x;
  const int frames = PlayUntil(
      [&] {
        EXPECT_LE(view->tapToEat->localScale.x, last);
        last = view->tapToEat->localScale.x;
        return view->eatPic->child(0)->activeSelf();
      },
      2);
  EXPECT_NEAR(frames, 60, 2);
}

TEST_F(EatingTest, QuickTapsRaiseTheRainbowAndEveryTenthThrowsAGemToCollect) {
  Serve(4);
  Play(4);
  const Ref<EatCotton> eater = StartEating();
  const Vec2 sky = At(Vec3(-2.8f, 2.8f, 0));
  for (int i = 0; i < 9; ++i) Tap(sky);
  EXPECT_EQ(eater->parent->childCount(), 0);
  Tap(sky);
  ASSERT_EQ(eater->parent->childCount(), 1);
  const Ref<Object> gem = eater->parent->child(0);
  Play(1.1f);
  Tap(At(gem));
  Play(0.6f);
  EXPECT_FALSE(gem);
  EXPECT_EQ(Heard("Vo/shiningsss"), 1);

  // The sounds so far are forgotten, so the count below belongs to the sixty taps alone.
  sounds.clear();
  for (int i = 0; i < 60; ++i) Tap(sky);
  EXPECT_GT(SpriteOf(eater->rainBow4)->color.a, 0.9f);
  EXPECT_TRUE(eater->lizi->activeSelf());
  EXPECT_EQ(Heard("Vo/17"), 1);

  // Without further taps the rainbow fades, and the gems that nobody collected are gone too.
  Play(5.1f);
  EXPECT_LT(SpriteOf(eater->rainBow)->color.a, 0.01f);
  EXPECT_FALSE(eater->lizi->activeSelf());
  EXPECT_EQ(eater->parent->childCount(), 0);
}

using EatingEffectsTest = EngineTest;

TEST_F(EatingEffectsTest, TheMeterAndTheGemThrowWorkByThemselves) {
  const Ref<Object> object = Object::Create("Effects");
  const Ref<EatRainBowl> meter = object->Add<EatRainBowl>();
  // The loop goes over pointers to the fields, because each field has to receive its new arc. All
  // start invisible, so an alpha above zero comes from the meter.
  for (Ref<Object>* arc :
       {&meter->rainBow, &meter->rainBow1, &meter->rainBow2, &meter->rainBow3, &meter->rainBow4}) {
    *arc = AddSprite(object, "Arc", "")->object();
    SpriteOf(*arc)->color.a = 0;
  }
  meter->fire = AddEmitter(object, "Fire", {});
  const Ref<CreatGem> thrower = object->Add<CreatGem>();
  thrower->parent = Object::Create("Gems");
  thrower->gem = [] { return Object::Create("Gem")->Add<DisplaySpriteFrames>()->object(); };

  for (int i = 0; i < 9; ++i) Tap({10, 10});
  Frames(10);
  // Nine taps followed by ten idle frames leave 8, so the meter sinks while nobody taps. That is
  // enough for the second arc but not for the third, and one tap short of a gem.
  EXPECT_EQ(meter->num, 8);
  EXPECT_GT(SpriteOf(meter->rainBow2)->color.a, 0);
  EXPECT_EQ(SpriteOf(meter->rainBow3)->color.a, 0);
  EXPECT_FALSE(meter->fire->isPlaying());
  EXPECT_EQ(thrower->parent->childCount(), 0);

  for (int i = 0; i < 13; ++i) Tap({10, 10});
  EXPECT_EQ(meter->num, RainbowMeter::kFull);
  EXPECT_TRUE(meter->fire->isPlaying());
  // The taps now add up to 22, and the tenth and the twentieth each threw a gem.
  EXPECT_EQ(thrower->parent->childCount(), 2);
}

TEST_F(EatingEffectsTest, TheEatersDelayedCallWaitsItsTime) {
  bool called = false;
  const Ref<Component> owner = Object::Create("Owner")->Add<Component>();
  owner->StartRoutine(EatCotton::DelayCallBack(0.5f, [&] { called = true; }));
  // Half a second is 30 frames.
  EXPECT_NEAR(PlayUntil([&] { return called; }), 30, 1);
}

TEST_F(EatingEffectsTest, AnEyeLeansWithinItsBoxAndSpringsBack) {
  Camera::CreateMain();
  const Ref<Object> eye = AddGroup({}, "Eye", {1, 1, 0});
  eye->Add<EyeFollowMouse>()->radiusX = 0.05f;
  Press(At(Vec3(-3, 1, 0)));
  Play(4);
  // The finger is four units to the left, but the eye goes no further than its radius: 1 - 0.05 =
  // 0.95.
  EXPECT_THAT(eye->localPosition(), Near(Vec3(0.95f, 1, 0)));
  Release();
  Play(1);
  EXPECT_THAT(eye->localPosition(), Near(Vec3(1, 1, 0)));
}

}  // namespace
}  // namespace quillomar::Level1
