/*
 * Finds the skip button and two hand hints among its children and shows or hides them on request;
 * the sweeping hint keeps its tween so that it can be stopped.
 */
#include "game_ui/story/slideshow/story_ui_controller.h"

#include "game_ui/indicators/hand_sweep.h"
#include "game_ui/story/grow_button.h"

namespace quillomar {

void StoryUIController::Created() {
  btnSkip = object()->Find("Right_Top_Anchor/btnSkip");
  handTip = object()->Find("HandUITip");
  handClickTip = object()->Find("HandClickTip");
}

// The button is full size 1.5 seconds after the call: 1 of delay and 0.5 of growth.
void StoryUIController::ShowSkipBtn() { GrowButton(btnSkip->Get<Graphic>(), 0.5f).Delayed(1); }

void StoryUIController::ShowHandTip(Vec3 startPos, Vec3 endPos, float during) {
  // Two sweeps at once would both move the same hand.
  m_HandTipQue.Stop();
  m_HandTipQue = SweepHand(handTip, startPos, endPos, during);
}

void StoryUIController::HideHandTip() {
  m_HandTipQue.Stop();
  handTip->SetActive(false);
}

void StoryUIController::ShowHandClickTip(Vec3 pos) {
  handClickTip->SetPosition(pos);
  handClickTip->SetActive(true);
}

}  // namespace quillomar
