/*
 * Ties the name of each dialog template to the function that builds it. The question dialogs share
 * one message frame and differ in picture, words and the controller that receives the answers,
 * while the input blocker has a canvas of its own. Each builder returns its root object.
 */
#include "scenes/dialogs/dialogs.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "scenes/common/dialog.h"
#include "shell/block_layer.h"
#include "shell/popups/alert_pop_up_controller.h"
#include "shell/popups/congratulation_pop_up_controller.h"
#include "shell/popups/game_tip_pop_up_controller.h"

namespace quillomar {
namespace {

// It takes no DialogFrame, since it needs neither body nor buttons: a clear veil on an overlay
// canvas catches the touches.
Ref<Object> BuildBlocker() {
  const Ref<Canvas> canvas = Canvas::CreateRoot("BlockLayer2");
  canvas->overlay = true;
  AddVeil(canvas->object(), "Veil");
  return canvas->object()->Add<BlockLayer>()->object();
}

Ref<Object> BuildAlert() {
  const DialogFrame frame = AddMessageFrame("AlertPopUp", "ui/dialog_question");
  AddQuestion(frame, frame.Add<AlertPopUpController>(), "Shall we go on?");
  return frame.root;
}

Ref<Object> BuildCongratulation() {
  const DialogFrame frame = AddMessageFrame("CongratulationPopUp", "ui/dialog_well_done");
  const auto dialog = frame.Add<CongratulationPopUpController>();
  AddQuestion(frame, dialog, "Well done! Shall we bake another cake?");
  // The root becomes a button as well, so a click can reach the controller without going through
  // either answer.
  frame.root->Add<Button>()->onClick.Bind([=] { dialog->OnClickScreen(); });
  return frame.root;
}

Ref<Object> BuildTip() {
  const DialogFrame frame = AddMessageFrame("GameTipAlertPop", "ui/dialog_tip");
  const auto box = frame.Add<GameTipPopUpController>();
  // The label starts empty, and the controller gets hold of it to put the tip in.
  box->word = AddMessage(frame, "");
  AddDialogButton(frame.container, "Close", "ui/button_yes", {0, kAnswerRow},
                  [=] { box->OnClickClose(); });
  return frame.root;
}

}  // namespace

void RegisterDialogs() {
  RegisterTemplate("BlockLayer2", BuildBlocker);
  // BuildConfirmDialog needs arguments, so a lambda supplies them; builders without parameters are
  // passed directly. Each name registered here is also the name its builder gives the root, so
  // change both together.
  RegisterTemplate("ConfirmPopUp", [] {
    return BuildConfirmDialog("ConfirmPopUp", "ui/dialog_question", "Are you sure?");
  });
  RegisterTemplate("RestartPopUp", [] {
    return BuildConfirmDialog("RestartPopUp", "ui/dialog_restart", "Start this cake again?");
  });
  RegisterTemplate("AlertPopUp", BuildAlert);
  RegisterTemplate("CongratulationPopUp", BuildCongratulation);
  RegisterTemplate("GameTipAlertPop", BuildTip);
  RegisterTemplate("CheckListPopup", BuildCheckList);
  RegisterTemplate("FinishRewardPopUp", BuildRewardWheel);
}

}  // namespace quillomar
