/*
 * Follows pop-ups from opening to destruction and checks their timing, events, sounds and input
 * blockers, then tries a checklist and a prize wheel. The plain template appends its start, show
 * and close events to the same `heard` string that takes the pause and resume events, so one
 * comparison covers the order of them all. A test opens a pop-up, waits for a word or a time,
 * closes it by button or by call, and takes an empty handle as the sign that it is gone.
 */
#include "shell/popups/base_pop_up.h"

#include <set>

#include "engine/core/random.h"
#include "scenes/common/dialog.h"
#include "shell/block_layer.h"
#include "shell/popups/check_list_popup.h"
#include "shell/popups/finish_reward_pop_up.h"
#include "shell/popups/popup_test.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using AnimType = BasePopUp::AnimType;

class BasePopUpTest : public PopupTest {
 protected:
  Ref<BasePopUp> Show(AnimType type, Ref<Object> scaleCenter = {}) {
    // The builder copies `type` and captures the fixture by pointer, so it may run after this
    // function has returned, but not after the fixture is gone.
    RegisterTemplate("Plain", [=, this] {
      const DialogFrame frame = AddDialogFrame("Plain", {400, 400});
      // The 50 tells the two animation types apart: Scale lets the body rest at this height, while
      // TopToCenter brings it to 0.
      frame.container->SetAnchoredPosition({0, 50});
      const auto popup = frame.Add<BasePopUp>();
      popup->animType = type;
      // The empty first entry is there to be skipped: a pop-up has to cope with a hole in this
      // list.
      popup->animDisables = {{}, AddCloseButton(frame, [=] { popup->Close(); })};
      popup->onStartEvent.Bind([this] { heard += "start "; });
      popup->onShowEvent.Bind([this] { heard += "show "; });
      popup->onCloseEvent.Bind([this] { heard += "close "; });
      return frame.root;
    });
    return BasePopUp::Show<BasePopUp>("Plain", scaleCenter);
  }

  // Searches the whole string, so a word heard earlier ends the wait too early. Clear `heard`
  // before waiting on a second pop-up.
  int FramesUntil(const char* event) {
    return PlayUntil([&] { return heard.find(event) != std::string::npos; });
  }
};

TEST_F(BasePopUpTest, OpensAndClosesOnItsClock) {
  // `arriving` counts from the start event and not from the opening: for Scale, 48 frames and then
  // 3 + 48 = 51 more make about 99 until the show event.
  const struct {
    AnimType type;
    int dimming, arriving;
    float restingY;
  } cases[] = {{AnimType::Scale, 48, 3 + 48, 50}, {AnimType::TopToCenter, 30, 3 + 36, 0}};
  for (const auto& [type, dimming, arriving, restingY] : cases) {
    heard.clear();
    sounds.clear();
    const Ref<BasePopUp> popup = Show(type);
    EXPECT_NEAR(FramesUntil("start"), dimming, 1);
    EXPECT_EQ(popup->mask->color, kBlack.WithAlpha(0.5f));
    EXPECT_NEAR(FramesUntil("show"), arriving, 1);
    EXPECT_THAT(popup->container->anchoredPosition(), Near(Vec2(0, restingY)));

    TapButton("Close");
    EXPECT_EQ(BlockLayer::blocks.size(), 1);
    // Closing takes 87 frames for both types, whichever way the body came in.
    EXPECT_NEAR(PlayUntil([&] { return !popup; }), 30 + 36 + 21, 2);
    EXPECT_EQ(heard, "pause start show close resume ");
    EXPECT_THAT(sounds, ElementsAre("UI/pop_up_open", "UI/button_common", "UI/pop_up_close"));
  }
}

TEST_F(BasePopUpTest, ItsButtonsWaitUntilTheBodyHasArrived) {
  const Ref<BasePopUp> popup = Show(AnimType::Scale);
  EXPECT_EQ(popup->container->localScale, Vec3(0)) << "not even for one frame";
  Play(1.5f);
  // The button is listed in `animDisables`, and 1.5 s after opening a tap on it still does
  // nothing.
  TapButton("Close");
  EXPECT_FALSE(popup->isClosing());
}

TEST_F(BasePopUpTest, ASecondCloseLeavesNoBlockerBehind) {
  const Ref<BasePopUp> popup = Show(AnimType::Scale);
  FramesUntil("show");
  popup->Close();
  Play(0.3f);
  // The first close is still running here. The second must add neither a blocker nor another
  // "close" to `heard`.
  popup->Close();
  Play(3);
  EXPECT_TRUE(scene::FindAll<BlockLayer>().empty());
  EXPECT_EQ(heard, "pause start show close resume ");
}

TEST_F(BasePopUpTest, WaitsForItsViewAndFliesOutOfItsScaleCenterAndBack) {
  const Ref<BasePopUp> popup = Show(AnimType::Scale, AddGroup({}, "Origin", {2, -4, 0}));
  popup->checkViewLoaded = Object::Create("View")->Add<BaseView>();
  Play(3);
  // Only the pause has gone out; the start event waits for the view.
  EXPECT_EQ(heard, "pause ");
  // The view has an empty preload list, so it completes within this call and lets the opening go
  // on.
  popup->checkViewLoaded->StartPreLoad();
  PlayUntil([&] { return popup->container->localScale.x > 0; });
  // In the first frame with a visible scale the body is still close to its origin at y = -4.
  EXPECT_LT(popup->container->position().y, -3);
  FramesUntil("show");
  // The anchored height of 50 is 0.5 in world units.
  EXPECT_THAT(popup->container->position(), Near(Vec3(0, 0.5f, 0)));
  popup->Close();
  Play(1.2f);
  EXPECT_THAT(popup->container->position(), Near(Vec3(2, -4, 0)));
}

TEST_F(BasePopUpTest, AMissingTemplateOrCanvasIsNamed) {
  EXPECT_FALSE(BasePopUp::Show<BasePopUp>("Nonsense"));
  EXPECT_EQ(TakeError("Nonsense"), 1);
  // The template exists this time, so the canvas is the only thing left to complain about.
  DestroyNow(canvas);
  EXPECT_FALSE(Show(AnimType::Scale));
  EXPECT_EQ(TakeError("Canvas"), 1);
}

TEST_F(BasePopUpTest, TheChecklistLoadsItsBookRevealsItsStepsAndReleasesTheBook) {
  const auto list = BasePopUp::Show<CheckListPopup>("CheckListPopup");
  Play(1);
  EXPECT_EQ(list->step1->object()->localScale, Vec3(0));
  // Holding the texture keeps it possible to ask whether it was destroyed once the pop-up is gone.
  const TexturePtr book = list->bg->mainTexture();
  ASSERT_NE(book, nullptr);
  Play(2);
  EXPECT_EQ(list->step5->object()->localScale, Vec3(1));
  TapButton("Close");
  Play(2);
  EXPECT_TRUE(!list && book->destroyed());
}

TEST_F(BasePopUpTest, ThePrizeUnderThePointerWinsAndTheWheelSpinsOnlyOnce) {
  std::set<int> winners;
  // Fixed seeds make each spin repeatable, and six of them must give at least two different
  // winners.
  for (int seed = 0; seed < 6; ++seed) {
    random::Seed(seed);
    const auto wheel = BasePopUp::Show<FinishRewardPopUp>("FinishRewardPopUp");
    Play(2);
    TapButton("Spin");
    Play(1);
    // This tap comes one second into the spin and must not start it again.
    TapButton("Spin");
    Play(7);
    const Ref<Object> top = std::ranges::max(wheel->content->children(), {},
                                             [](Ref<Object> prize) { return prize->position().y; });
    // Read this before the prize moves under `finishMask`, since its sibling index there says
    // nothing about its place on the wheel.
    winners.insert(top->siblingIndex());
    EXPECT_NEAR(top->position().x, 0, 1e-3);
    EXPECT_FALSE(wheel->finishMask->activeSelf());

    Play(1.6f);
    EXPECT_TRUE(top->parent() == wheel->finishMask && top->activeInHierarchy());
    EXPECT_THAT(top->position(), Near(wheel->lightImage->position()));
    EXPECT_THAT(top->localScale, Near(Vec3(1.2f)));
    // Buttons are found by path, so a wheel left standing could receive the taps meant for the
    // next one.
    DestroyNow(wheel->object());
  }
  EXPECT_GT(winners.size(), 1);
}

}  // namespace
}  // namespace quillomar
