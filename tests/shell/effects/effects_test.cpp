/*
 * Moves interface elements and sprites in and out of view and checks their positions at chosen
 * moments, between which frames are played. Positions are in world units, 100 pixels each, on a
 * stage of 6.4 by 9.6. Callbacks are counted or written down in order, which shows that a movement
 * has really finished and that repeated requests are ignored.
 */
#include "scenes/common/props.h"
#include "shell/effects/appear_in_out_screen.h"
#include "shell/effects/ui_effect.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

using Direction = UIEffect::AppearDirection;

class UIEffectTest : public EngineTest {
 protected:
  UIEffectTest() {
    effect->targetType = UIEffect::TargetType::TOP_RIGHT;
    effect->targetOffset = {-100, -50};
    effect->appearDirection = Direction::Left;
    effect->callBack.onDidShow.Bind([this] { ++shown; });
    effect->callBack.onDidDisappear.Bind([this] { ++gone; });
  }

  // The top right corner is at (3.2, 4.8). The offset of (-100, -50) pixels takes off 1 and 0.5,
  // which leaves (2.2, 4.3).
  static constexpr Vec3 kTarget{2.2f, 4.3f, 0};
  Ref<Object> badge = AddGroup(AddStage(), "Badge");
  Ref<UIEffect> effect = badge->Add<UIEffect>();
  int shown = 0, gone = 0;
};

TEST_F(UIEffectTest, WaitsAtItsAppearPointAndThenFliesToTheAnchor) {
  effect->delay = 1;
  Play(0.9f);
  // Until the delay is over the badge waits one unit to the left of its target.
  EXPECT_THAT(badge->position(), Near(kTarget - Vec3(1, 0, 0)));
  Play(0.7f);
  EXPECT_THAT(badge->position(), Near(kTarget));
  EXPECT_EQ(shown, 1);
}

TEST_F(UIEffectTest, OvershootsByATenthAndSettles) {
  effect->showMoveBackEffect = true;
  effect->appearDirection = Direction::Up;
  Play(0.7f);
  // Coming from above, it goes 0.1 past the target before turning back. The show callback must
  // wait until it has settled.
  EXPECT_NEAR(badge->position().y, kTarget.y - 0.1f, 0.01f);
  EXPECT_EQ(shown, 0);
  Play(0.2f);
  EXPECT_THAT(badge->position(), Near(kTarget));
  EXPECT_EQ(shown, 1);
}

TEST_F(UIEffectTest, LeavesOnTheFarSideWhenAllAreToldToDisappear) {
  effect->disAppearType = UIEffect::DisAppearType::OppositeAppearPoint;
  effect->disappearDelay = 0.5f;
  Play(1);
  // The call to all effects must miss a disabled one, so nothing happens in the next two seconds.
  effect->SetEnabled(false);
  Effect::DisAppearUI();
  Play(2);
  EXPECT_EQ(gone, 0);

  effect->SetEnabled(true);
  Effect::DisAppearUI();
  Play(0.4f);
  EXPECT_THAT(badge->position(), Near(kTarget));
  Play(0.7f);
  // It came from one unit to the left and leaves to one unit on the right.
  EXPECT_THAT(badge->position(), Near(kTarget + Vec3(1, 0, 0)));
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_EQ(gone, 1);
}

TEST_F(UIEffectTest, WhileDisabledItOnlyShowsWithoutADelay) {
  effect->autoShow = false;
  Frames(1);
  effect->SetEnabled(false);
  // A delay of 0.02 has to be waited for, which a disabled effect does not do. One of 0.01 counts
  // as none and shows directly.
  effect->delayShow(0.02f);
  Play(1);
  EXPECT_EQ(shown, 0);
  effect->delayShow(0.01f);
  Play(1);
  EXPECT_EQ(shown, 1);
}

using AppearInOutScreenTest = EngineTest;

TEST_F(AppearInOutScreenTest, SlidesInToEitherEdgePulsesAndSlidesOut) {
  AddStage();
  for (const float side : {-1.f, 1.f}) {
    // Two units wide, on a stage of 6.4.
    const Ref<Object> sprite = AddSprite({}, "Sprite", "home/button_play")->object();
    const auto slide = sprite->Add<AppearInOutScreen>();
    if (side > 0) slide->appearType = AppearInOutScreen::AppearType::Right;
    slide->appearIndicate = true;
    std::string heard;
    slide->eventCallBack.OnShowBegin.Bind([&] { heard += "<"; });
    slide->eventCallBack.OnShowEnd.Bind([&] { heard += ">"; });
    slide->eventCallBack.OnHideBegin.Bind([&] { heard += "("; });
    slide->eventCallBack.OnHideEnd.Bind([&] { heard += ")"; });
    Frames(1);

    // Hiding what is not shown and showing twice must have no effect: the text at the end holds
    // each event once.
    slide->hide();
    slide->show();
    slide->show();
    Play(1);
    // Half the stage is 3.2 and half the sprite 1, so it rests with its outer side on the edge, at
    // 2.2.
    EXPECT_NEAR(sprite->position().x, side * 2.2f, 1e-3f);
    EXPECT_THAT(sprite->localScale, Near(Vec3(1.1f, 1.1f, 1)));

    slide->hide(false);
    Play(0.6f);
    // The hidden place is 3.2 + 2 / 1.5, about 4.53. Half the sprite is 1, so its inner side is
    // some 0.33 beyond the edge.
    EXPECT_NEAR(sprite->position().x, side * (3.2f + 2 / 1.5f), 1e-3f);
    EXPECT_FALSE(sprite->activeSelf());
    EXPECT_FALSE(slide->isShowing());
    EXPECT_EQ(heard, "<>()");
  }
}

}  // namespace
}  // namespace quillomar
