/*
 * Drives the level's buttons, hand hint, dialogs, tools and side panels as a player would, with
 * taps and simulated time. Most tests load the playground level, show a control, let its animation
 * run for a chosen time and then tap or measure it. The times matter: a tap that comes before a
 * control has grown must be ignored. Results are read from callbacks, from the scene that is being
 * loaded next, or from the view's list of heard messages.
 */
#include "game_ui/comm_ui_button_controller.h"
#include "game_ui/level_ui_test.h"
#include "shell/loading/loading.h"
#include "shell/popups/confirm_pop_up_controller.h"
#include "tools/collision_trigger_tool.h"
#include "tools/ui_tool_complete_check.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using Controls = LevelUITest;

TEST_F(Controls, NextAnswersOneClickWithItsFirstCallbackOnceItHasGrown) {
  Load();
  std::string calls;
  ui->ShowNextStepBtn([&] {
    calls += "a";
    ui->ShowNextStepBtn([&] { calls += "c"; });
  });
  // The button is already on show, so this callback is dropped and the first one stays.
  ui->ShowNextStepBtn([&] { calls += "b"; });
  const Vec2 next = At(ui->btnNext);
  // The tap after 0.3 s meets a button that is still growing and does nothing. The one after 0.6 s
  // runs "a", which shows the button again from inside its own callback.
  for (const char* expected : {"", "a"}) {
    Play(0.3f);
    Tap(next);
    EXPECT_EQ(calls, expected);
  }
  Play(0.6f);
  // Two taps in a row may run the callback only once, hence a single "c".
  Tap(next);
  Tap(next);
  Play(1);
  EXPECT_EQ(calls, "ac");
  EXPECT_FALSE(ui->btnNext->activeSelf());
  EXPECT_EQ(ui->btnNext->localScale, Vec3(0));
}

TEST_F(Controls, TheHandSweepsAgainAndAgainAndNeverTakesATouch) {
  Load();
  ui->ShowHandTip({-2, -2, 0}, {-2, 2, 0}, 5);
  // Replaces the five-second sweep just started; if both ran on, the positions below would not
  // hold.
  ui->ShowHandTip({1, 0, 0}, {2, 1, 0}, 1);
  // A round plays 0.1 + 1.4 + 0.1 = 1.6 s. The second one passes only if the hand jumps back and
  // turns opaque again by itself.
  for (int round = 0; round < 2; ++round) {
    Play(0.1f);
    EXPECT_THAT(ui->handTip->position(), Near(Vec3(1, 0, 0)));
    EXPECT_EQ(ui->handTip->Get<Image>()->color.a, 1);
    EXPECT_FALSE(ui::Raycast(At(Vec3(1.1f, -0.5f, 0))));
    Play(1.4f);
    EXPECT_THAT(ui->handTip->position(), Near(Vec3(2, 1, 0)));
    EXPECT_EQ(ui->handTip->Get<Image>()->color.a, 0);
    Play(0.1f);
  }
  ui->HideHandTip();
  EXPECT_FALSE(ui->handTip->activeSelf());
}

TEST_F(Controls, AreBigEnoughAndClearOfEachOtherAndOfTheBannerOnEveryScreen) {
  Load();
  ui->StartRoutine(ui->ShowUI(0));
  ui->ShowNextStepBtn(nullptr);
  ui->ShowShareBtn();
  parts.backButton->SetActive(true);
  // The negative x scale mirrors the button, and its bounds must still come out as a proper
  // rectangle.
  parts.backButton->localScale = {-0.8f, 0.8f, 0.8f};
  OpenBar(0);

  for (const Vec2& size : {Vec2(640, 960), Vec2(720, 960), Vec2(640, 1136)}) {
    screen::SetWindowSize(size);
    Frames(2);
    // Starts with the banner strip along the bottom. At 640 by 960 it runs from (-3.2, -4.8)
    // across 6.4 units and up to y -3.91.
    std::vector<Rect> taken = {{-size.x / 200, -size.y / 200, size.x / 100, 0.89f}};
    for (const char* name : {"HomeBtn", "MoreBtnInGame", "ShareBtn", "NextBtn", "BackBtn", "horn_1",
                             "horn_4", "Chevron"}) {
      SCOPED_TRACE(name);
      const Ref<Object> control = scene::Find(name);
      const Rect area = control->localToWorld().Bounds(control->rect());
      const Rect onScreen = area.Intersection(Rect::Around({0, 0}, size / 100.f));
      const bool forGrownUps = control->name == "MoreBtnInGame";
      // The equality works both ways: the button for grown-ups has to be below the size limit and
      // the others must reach it.
      EXPECT_EQ(std::min(onScreen.width, onScreen.height) < 0.879f, forGrownUps);
      for (const Rect& other : taken) EXPECT_TRUE(area.Intersection(other).empty());
      taken.push_back(area);
    }
  }
}

TEST_F(Controls, TheMapButtonLeavesOnlyAfterAYes) {
  Load();
  const auto askForMap = [&](void (YesNoDialog::*answer)()) {
    canvas->Get<CommUIButtonController>()->OnClickMapButton();
    Play(1.5f);
    ((*ConfirmPopUpController::instance).*answer)();
    // Waits until the dialog is gone, so that the next question gets a dialog of its own.
    PlayUntil([] { return !ConfirmPopUpController::instance; });
  };
  askForMap(&YesNoDialog::OnClickNO);
  EXPECT_FALSE(Loading::current);
  askForMap(&YesNoDialog::OnClickYES);
  EXPECT_EQ(Loading::current->nextScene, "MapPage");
}

TEST_F(Controls, HomeDropsInAndLeadsHome) {
  Load();
  ui->StartRoutine(ui->ShowUI(0));
  Play(0.5f);
  TapOn("HomeBtn");
  EXPECT_EQ(Loading::current->nextScene, "HomePage");
}

TEST_F(Controls, ToolsOfTheFirstBarAreNumberedAndFinishedInOrder) {
  std::vector<Ref<Object>> icons;
  Load([&] {
    for (const char* name : {"SoapTool", "SpareTool", "TowelTool"}) {
      const auto icon = AddImage(canvas->Find("Left_Anchor/FirstBar"), name, "ui/tile")->object();
      icon->Add<UIDrag>();
      icon->Add<CollisionTriggerTool>();
      icons.push_back(icon);
    }
    icons[1]->SetActive(false);
    icons[0]->Add<UIToolCompleteCheck>()->clickTool = true;
    icons[2]->Add<UIToolCompleteCheck>()->touchEnable = false;
    view->useToolInOrder = true;
  });
  // The hidden tool does not move the numbering on: Soap is 1, Spare is also 1 and Towel is 2. A
  // click tool sends "Click" in place of "Hover".
  for (const char* message : {"OnTool1SoapClick", "OnTool1SpareHover", "OnTool2TowelHover"}) {
    view->OnMessage(message,
                    [&](Ref<CollisionTriggerTool> t) { view->heard.push_back(t->name()); });
  }
  icons[0]->Get<UIToolCompleteCheck>()->OnClickToolClick.Raise();
  // Soap hovers too, but nobody listens for that message, so it must be logged as an error once.
  for (const auto& icon : icons) icon->Get<CollisionTriggerTool>()->onHoverCollisionsEvt.Raise();
  EXPECT_EQ(TakeError("OnTool1SoapHover"), 1);
  EXPECT_EQ(view->allToolsDic.size(), 3u);

  // Finishing Soap unlocks Towel, passing over the hidden Spare, which does not hold up "all done"
  // either.
  view->SetToolDone(icons[0]);
  Play(0.25f);
  EXPECT_TRUE(icons[2]->Get<UIToolCompleteCheck>()->touchEnable);
  view->SetToolDone(icons[2]);
  Play(0.25f);
  EXPECT_THAT(view->heard, ElementsAre("SoapTool", "SpareTool", "TowelTool", "all done"));
}

TEST_F(Controls, ASidePanelComesAndGoesByItsOwnEdge) {
  for (const float side : {-1.f, 1.f}) {
    const Ref<Object> panel = AddGroup({}, "Panel", {2 * side, 0, 0});
    BaseGameUIController::SetupTransform(panel);
    BaseGameUIController::ShowTransform(panel, nullptr, false);
    Play(0.7f);
    EXPECT_NEAR(panel->position().x, 2 * side, 1e-3);
    BaseGameUIController::HideTransform(panel, nullptr, false);
    Play(0.7f);
    // Hiding moves the panel 7.68 units outwards from its home, from 2 to 9.68 or from -2 to
    // -9.68.
    EXPECT_NEAR(panel->position().x, 9.68f * side, 1e-3);
  }
}

}  // namespace
}  // namespace quillomar
