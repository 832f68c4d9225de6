/*
 * Checks yes/no dialogs and a tip box: when they answer, how often, and what a tap beside them
 * does. Answers go into the same `heard` string as the popup, pause and resume events, which shows
 * that an answer comes after the resume. A dialog is made by its creator, shown through Ask,
 * tapped, and then watched until its handle turns empty.
 */
#include "shell/popups/alert_pop_up_controller.h"
#include "shell/popups/confirm_pop_up_controller.h"
#include "shell/popups/congratulation_pop_up_controller.h"
#include "shell/popups/game_tip_pop_up_controller.h"
#include "shell/popups/popup_test.h"

namespace quillomar {
namespace {

using testing::ElementsAre;

class ModalDialogTest : public PopupTest {
 protected:
  // Waits 1.2 s after showing, so that the dialog can be tapped when this returns. Each call hands
  // over another listener, even for a dialog that is already open.
  void Ask(Ref<YesNoDialog> dialog, const std::string& question = "") {
    dialog->Show(question, [this](bool yes) { heard += yes ? "yes " : "no "; });
    Play(1.2f);
  }
};

TEST_F(ModalDialogTest, EachDialogAnswersAfterItHasFadedOut) {
  const std::function<Ref<YesNoDialog>()> creators[] = {
      ConfirmPopUpController::CreateAlert, ConfirmPopUpController::CreateRestart,
      AlertPopUpController::Create, CongratulationPopUpController::Create};
  for (const auto& create : creators) {
    for (const bool yes : {true, false}) {
      heard.clear();
      // An answer destroys the dialog, so each of the eight rounds needs a new one.
      const Ref<YesNoDialog> dialog = create();
      Ask(dialog);
      TapButton(yes ? "Yes" : "No");
      EXPECT_NEAR(PlayUntil([&] { return !dialog; }), 78, 1);
      EXPECT_EQ(heard, yes ? "popup pause resume yes " : "popup pause resume no ");
    }
  }
}

TEST_F(ModalDialogTest, ASecondTapChangesNothingAndMakesNoSound) {
  const auto dialog = ConfirmPopUpController::CreateAlert();
  Ask(dialog);
  TapButton("No");
  // Both taps land while the dialog is still fading, and only the first one counts.
  TapButton("Yes");
  EXPECT_EQ(ConfirmPopUpController::instance, dialog);
  Play(2);
  EXPECT_FALSE(ConfirmPopUpController::instance);
  EXPECT_EQ(heard, "popup pause resume no ");
  EXPECT_THAT(sounds, ElementsAre("UI/pop_up_open", "UI/button_common", "UI/pop_up_close"));
}

TEST_F(ModalDialogTest, ShowingTwiceKeepsBothListenersAndEmptyWordsKeepTheOld) {
  const auto dialog = AlertPopUpController::Create();
  Ask(dialog, "More sprinkles?");
  // The empty question leaves the text alone but adds a second listener, so one tap gives "yes yes
  // ".
  Ask(dialog, "");
  EXPECT_EQ(dialog->txtInfo->text, "More sprinkles?");
  TapButton("Yes");
  Play(2);
  EXPECT_THAT(heard, testing::EndsWith("resume yes yes "));
}

TEST_F(ModalDialogTest, ATapBesideItAnswersOnlyTheCongratulation) {
  Ask(ConfirmPopUpController::CreateAlert());
  Ask(CongratulationPopUpController::Create());
  // The first tap answers the congratulation on top with a yes. The second, at the same point,
  // meets the confirm dialog below, which stays open and silent.
  for (int i = 0; i < 2; ++i) {
    Tap({10, 10});
    Play(2);
  }
  EXPECT_EQ(heard, "popup pause popup pause resume yes ");
  EXPECT_TRUE(ConfirmPopUpController::instance);
}

TEST_F(ModalDialogTest, TheTipBoxClosesOnceAndCallsBack) {
  const auto box = GameTipPopUpController::CreateAlert();
  box->Show("Stir in circles.", [&] { heard += "read "; });
  Play(0.5f);
  EXPECT_EQ(box->container->localScale, Vec3(1));
  TapButton("Close");
  TapButton("Close");
  // The count starts after both taps, by which time two of the 18 frames have gone by.
  EXPECT_NEAR(PlayUntil([&] { return !box; }), 18 - 2, 1);
  // The tip box pauses before it announces itself, the reverse of the yes/no dialogs.
  EXPECT_EQ(heard, "pause popup resume read ");
  EXPECT_THAT(sounds, ElementsAre("UI/pop_up_open", "UI/button_common", "UI/pop_up_close"));
}

}  // namespace
}  // namespace quillomar
