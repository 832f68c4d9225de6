/*
 * Checks the tool bars of a level: how they slide, when they block input, and who hears of a
 * picked icon. A test loads the level, opens a group of icons in the second bar and taps them.
 * `picks` and the view's `heard` then tell which taps counted. Group 0 holds the horns, whose
 * icons carry a mark, and group 1 the plain stars. Several tests cut one slide short with another,
 * because blockers and marks must not be left behind.
 */
#include "engine/ui/layout.h"
#include "game_ui/bars/second_scroll_view.h"
#include "game_ui/level_ui_test.h"
#include "game_ui/tool_icon_button.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Bars = LevelUITest;

TEST_F(Bars, InputIsBlockedUntilTheBarIsIn) {
  Load();
  // There is no group at either index, so nothing opens. Neither these calls nor hiding a bar that
  // is not out may leave a blocker.
  for (const int missing : {-1, 2}) ui->ShowSecondBar(missing);
  ui->HideSecondBar(true);
  EXPECT_FALSE(Blocked());

  ui->ShowSecondBar("HornIcons");
  EXPECT_NEAR(PlayUntil([] { return !Blocked(); }), 84, 1);
  EXPECT_EQ(ui->secondBar->anchoredPosition().x, 90);
  EXPECT_THAT(sounds, ElementsAre("UI/tray_out", "UI/RopeSwing"));
}

TEST_F(Bars, AMarkedIconAnswersOnceAndAPlainOneEveryTime) {
  Load();
  OpenBar(0);
  // Four taps give three answers: the second tap on horn_1 finds it marked already. Choosing
  // horn_2 takes the mark away, so horn_1 can answer again.
  for (const char* icon : {"horn_1", "horn_1", "horn_2", "horn_1"}) TapOn(icon);
  EXPECT_TRUE(scene::Find("horn_1/Selected"));
  EXPECT_FALSE(scene::Find("horn_2/Selected"));
  ui->HideSecondBar(false);
  EXPECT_THAT(view->heard, ElementsAre("horn_1", "horn_2", "horn_1", "confirmed"));

  OpenBar(1);
  EXPECT_FALSE(scene::Find("HornIcons"));
  // Stars have no mark, so the same one answers twice.
  for (const char* icon : {"star_3", "star_3"}) TapOn(icon);
  EXPECT_THAT(picks, ElementsAre("horn_1", "horn_2", "horn_1", "star_3", "star_3"));
}

TEST_F(Bars, ExtraReceiversHearWhatTheViewHears) {
  Load();
  const auto guest = Object::Create("Guest")->Add<View>();
  // The first entry is empty and has to be passed over without keeping the guest from hearing.
  ui->secondIconMessageReciever = {{}, guest->object()};
  OpenBar(0);
  TapOn("horn_3");
  ui->HideSecondBar(false);
  EXPECT_THAT(guest->heard, ElementsAre("horn_3", "confirmed"));
  EXPECT_EQ(view->heard, guest->heard);
}

TEST_F(Bars, TheFirstBarCallsBackOnceItIsInAndSwitchesOffOnceItIsOut) {
  Load();
  bool arrived = false;
  ui->ShowFirstBar([&] { arrived = true; });
  // The callback comes at the end of the slide, not at the call. Hiding takes 24 by the same
  // measure, and the bar is switched off only when it has reached -130.
  EXPECT_NEAR(PlayUntil([&] { return arrived; }), 54 + 24, 1);
  EXPECT_EQ(ui->firstBar->anchoredPosition().x, 103);

  ui->HideFirstBar();
  EXPECT_NEAR(PlayUntil([&] { return !ui->firstBar->activeSelf(); }), 24, 1);
  EXPECT_EQ(ui->firstBar->anchoredPosition().x, -130);
}

TEST_F(Bars, ABarsDimmerFadesInAfterItsDelayAndIsSwitchedOffAgain) {
  Ref<Image> mask;
  // The mask is added while the level is being set up, before the bar is used.
  Load([&] { mask = AddOrnament(canvas->Find("Left_Anchor/SecondBar"), "Mask", ""); });
  OpenBar(0);
  const auto scroller = ui->secondBar->Get<SecondScrollView>();
  scroller->Show(0.5f);
  // At 0.45 seconds the fade has not begun, just short of the 0.5 given to `Show`. At 0.85 it is
  // complete.
  Play(0.45f);
  EXPECT_EQ(mask->color, kClear);
  Play(0.4f);
  EXPECT_EQ(mask->color, kBlack.WithAlpha(0.4f));
  scroller->Hide();
  Play(0.55f);
  EXPECT_FALSE(mask->object()->activeSelf());
}

TEST_F(Bars, AClosingBarTakesNoPicksEvenFromAFingerAlreadyDown) {
  Load();
  OpenBar(1);
  // The finger goes down while the bar is open and comes up when it is closing, which must not
  // count as a pick. Input is not blocked at that point, so the bar itself has to refuse it.
  Press(At(scene::Find("star_1")));
  ui->HideSecondBar(false);
  Release();
  EXPECT_FALSE(Blocked());
  TapOn("star_2");
  EXPECT_THAT(picks, IsEmpty());
  Play(0.8f);
  EXPECT_FALSE(ui->secondBar->activeSelf());
}

TEST_F(Bars, AnIconCanBePickedAgainAfterItsBarsSlideWasCutShort) {
  Load();
  OpenBar(0);
  TapOn("horn_2");
  ui->HideSecondBar(false);
  // Shorter than the 0.8 seconds the test above allows for the bar to be switched off, so the next
  // opening interrupts the slide. The mark must be gone all the same, or the second tap would be
  // ignored.
  Play(0.7f);
  OpenBar(0);
  TapOn("horn_2");
  EXPECT_THAT(picks, ElementsAre("horn_2", "horn_2"));
}

TEST_F(Bars, AnIconThatPutsItsOwnGroupAwayAnswersAgainWhenThatIsBack) {
  Load();
  OpenBar(0);
  // The icon's own click swaps its group for the other one, so the group is put away while the tap
  // is still being handled.
  scene::Find("horn_2")->Get<ToolIconButton>()->onClickEvent.Bind([&] { ui->ShowSecondBar(1); });
  TapOn("horn_2");
  OpenBar(0);
  TapOn("horn_2");
  EXPECT_THAT(picks, ElementsAre("horn_2", "horn_2"));
}

TEST_F(Bars, SlidesThatStopEachOtherLeaveNoBlocker) {
  Load();
  const std::vector<Callback> moves = {
      [&] { ui->ShowSecondBar(0); }, [&] { ui->HideSecondBar(true); },
      [&] { ui->HideSecondBar(false); }, [&] { ui->HideFirstBar(); }};
  // Runs all sixteen pairs, each second move starting half a second into the first. The bars are
  // not reset in between, so a pair starts from whatever the last one left; the assertion stops at
  // the first blocker that stays.
  for (const Callback& first : moves) {
    for (const Callback& second : moves) {
      first();
      Play(0.5f);
      second();
      Play(1.5f);
      ASSERT_FALSE(Blocked());
    }
  }
}

TEST_F(Bars, AFingerOrTheChevronReachesTheLastIconWithoutPicking) {
  Load();
  const auto inReach = [](const char* name) {
    // True when the icon is the topmost target at its own centre, neither clipped by the bar nor
    // covered.
    return ui::Raycast(At(scene::Find(name))) == scene::Find(name);
  };
  OpenBar(1);
  EXPECT_FALSE(inReach("star_10"));
  for (int swipe = 0; swipe < 2; ++swipe) Drag({90, 330}, {90, 780});
  Play(1.5f);
  EXPECT_TRUE(inReach("star_10"));

  // The swipes left the list at its end. From there the chevron first goes back to the start and
  // then moves on towards the end.
  for (const char* expected : {"star_1", "star_7", "star_10"}) {
    TapOn("Chevron");
    Play(0.5f);
    EXPECT_TRUE(inReach(expected)) << expected;
  }
  EXPECT_THAT(picks, IsEmpty());

  OpenBar(0);
  // The scroll position does not carry over: another group opens at its first icon.
  EXPECT_TRUE(inReach("horn_1"));
}

TEST_F(Bars, TheCloseButtonConfirmsTheGroupAndBringsTheFirstBarBack) {
  Load();
  OpenBar(0);
  const Ref<Object> close = ui->secondBar->Find("CloseBtn");
  EXPECT_FALSE(close->activeSelf());
  // The button is hidden in this level, so the test switches it on to tap it.
  close->SetActive(true);
  Tap(At(close));
  Play(1.4f);
  EXPECT_THAT(view->heard, ElementsAre("confirmed"));
  EXPECT_FALSE(ui->secondBar->activeSelf());
  EXPECT_EQ(ui->firstBar->anchoredPosition().x, 103);
  EXPECT_FALSE(Blocked());
}

TEST_F(Bars, TheBottomBarRisesOnceAndThenSwapsGroupsWithoutBlocking) {
  // The level has no bottom bar of its own, so its objects are made during loading, under the
  // names the bar is expected to have.
  Load([&] {
    const Ref<Object> edge = AddGroup(canvas, "Bottom_Anchor", {0, -480, 0});
    AddGroup(edge, "FirstBar");
    AddGroup(edge, "SecondIcons");
    const Ref<Object> bar = AddGroup(edge, "SecondBar");
    AddGroup(bar, "CloseBtn");
    AddGroup(AddGroup(AddGroup(bar, "ScrollBar"), "Viewport"), "Content");
  });
  const Ref<Object> row = Object::Create("HornIcons", canvas);
  row->Add<HorizontalLayoutGroup>()->fitsContent = true;
  AddImage(row, "low_1", "ui/tile")->object()->Add<ToolIconButton>();
  ui->AddSecondIcons(row);

  ui->ShowBottomSecondBar(0);
  EXPECT_TRUE(Blocked());
  // Checked before a frame has run: the row is placed by the call itself.
  EXPECT_EQ(row->anchoredPosition(), Vec2(-54, 0));
  Play(2.2f);
  EXPECT_THAT(At(scene::Find("low_1")), Near(Vec2(320, 150)));

  ui->ShowBottomSecondBar("HornIcons");
  // The bar is already up, so this call swaps the icons and input is free again after one frame.
  Frames(1);
  EXPECT_FALSE(Blocked());
  Play(0.8f);
  TapOn("low_1");
  ui->HideBottomSecondBar(true);
  Play(1.4f);
  EXPECT_THAT(view->heard, ElementsAre("low_1", "confirmed"));
  EXPECT_FALSE(ui->bottomSecondBar->activeSelf());
  EXPECT_EQ(ui->bottomFirstBar->anchoredPosition().y, 30);
}

}  // namespace
}  // namespace quillomar
