/*
 * Checks a button that slides in and opens a web page, a sprite that grows when tapped, an SDK
 * button that removes its object, and the address of a shipped page. Taps are made at screen
 * points, so colliders and covering UI decide what they reach.
 */
#include "engine/core/app.h"
#include "engine/physics/collider.h"
#include "scenes/common/props.h"
#include "shell/effects/ui_effect.h"
#include "shell/promo/more_game_anim.h"
#include "shell/promo/more_game_button.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

class PromoTest : public EngineTest {
 protected:
  // The toy rests at scale 2, which separates growth relative to that scale (2 * 1.07 = 2.14) from
  // a scale set to a plain 1.07.
  Ref<Object> AddToy() {
    const Ref<Object> toy = AddGroup({}, "Toy");
    toy->localScale = {2, 2, 1};
    toy->Add<CircleCollider>();
    toy->Add<MoreGameAnim>();
    return toy;
  }

  Ref<Object> canvas = AddStage();
};

TEST_F(PromoTest, TheButtonSlidesInLateAndOpensItsPageIfItHasOne) {
  std::vector<std::string> opened;
  // The comma expression stores the address and then returns true, so the opener reports success
  // without opening anything.
  app::SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
  const Ref<Object> object = AddImage(canvas, "More", "home/button_more")->object();
  object->Add<Button>();
  const auto effect = object->Add<UIEffect>();
  // The effect must not start by itself; the button shows it once its own delay of 1 s is over.
  effect->autoShow = false;
  effect->appearDirection = UIEffect::AppearDirection::Right;
  const auto button = object->Add<MoreGameButton>();
  button->autoShow = true;
  button->showDelay = 1;

  Play(0.9f);
  EXPECT_NEAR(object->position().x, 1, 1e-3f);
  Play(0.7f);
  EXPECT_NEAR(object->position().x, 0, 1e-3f);
  // The tap with an empty address opens nothing, so just one address is recorded.
  for (const char* url : {"", "https://example.org"}) {
    button->androidUrl = url;
    Tap(At(object));
  }
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org"));
}

TEST_F(PromoTest, QuickTapsNeverMakeTheSpriteGrowStepByStep) {
  const Ref<Object> toy = AddToy();
  for (int tap = 0; tap < 3; ++tap) {
    Tap(At(toy));
    Frames(10);
    // Growth built on the current scale would give 2.14, then about 2.29, then about 2.45.
    EXPECT_NEAR(toy->localScale.x, 2 * 1.07f, 0.005f);
  }
  Play(0.3f);
  EXPECT_THAT(toy->localScale, Near(Vec3(2, 2, 1)));
  EXPECT_EQ(sounds.size(), 3u);
}

TEST_F(PromoTest, TheSpriteIgnoresAMissAndAPressOnTheUI) {
  const Ref<Object> toy = AddToy();
  Tap(At(Vec3(2, 0, 0)));
  // The veil covers the toy, so the second tap reaches the UI and not the collider.
  AddVeil(canvas, "Veil");
  Tap(At(toy));
  EXPECT_THAT(toy->localScale, Near(Vec3(2, 2, 1)));
  EXPECT_THAT(sounds, testing::IsEmpty());
}

TEST_F(PromoTest, TheSdkButtonIsGoneAfterItsFirstFrame) {
  const Ref<Object> object = AddGroup(canvas, "More");
  object->Add<sdk::MoreGameButton>();
  Frames(1);
  EXPECT_FALSE(object);
}

TEST_F(PromoTest, APageAddressSurvivesAnOddFolderName) {
  app::SetFolders("/my games/#1", options.dataFolder);
  // The space becomes %20 and the # becomes %23, while slashes stay. A bare # would start the
  // fragment and cut the path short.
  EXPECT_EQ(ShippedPageUrl("privacy"), "file:///my%20games/%231/pages/privacy.html");
}

}  // namespace
}  // namespace quillomar
