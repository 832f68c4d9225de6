/*
 * Sets up a level's UI and runs its buttons, hand tips and side panels. Created() gathers the
 * objects by name, hides the share and next buttons and then sets up the bars. Started() wires the
 * tools of the first bars to the level's view, which has to be published by then. A side panel has
 * to go through SetupTransform() before its first ShowTransform(), because the slides are
 * relative.
 */
#include "game_ui/base_game_ui_controller.h"

#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "game_ui/base_game_view_controller.h"
#include "game_ui/indicators/hand_sweep.h"
#include "interaction/ui_touch_scale.h"
#include "shell/audio/audio_manager.h"
#include "tools/collision_trigger_tool.h"
#include "tools/ui_tool_complete_check.h"

namespace quillomar {
namespace {

constexpr float kTopButtonY = -70;
constexpr float kPanelTravel = 7.68f;

void DropIn(Ref<Object> button, float delay) {
  if (button) tween::AnchoredMoveY(button, kTopButtonY, 0.2f).Eased(Ease::OutBack).Delayed(delay);
}

/// The button takes no touches until it has grown.
void PopIn(Ref<Object> button, float scale) {
  // The button must have a UITouchScale. It grows from the scale it has now, which is why a hidden
  // button is kept at 0.
  const Ref<UITouchScale> touch = button->Get<UITouchScale>();
  button->SetActive(true);
  touch->SetEnabled(false);
  tween::Scale(button, scale, 0.5f).Eased(Ease::OutBack).OnComplete([=] {
    touch->SetEnabled(true);
  });
}

// The distance counts from where the panel is, so the panel has to be at rest when a slide starts.
void SlidePanel(Ref<Object> panel, float distance, Ease ease, Callback callback) {
  tween::MoveX(panel, distance, 0.7f).Relative().Eased(ease).OnComplete(std::move(callback));
}

}  // namespace

Ref<BaseGameUIController> BaseGameUIController::Published() {
  const Ref<GamePageManager> page = GamePageManager::gamePageInstance;
  return page ? page->baseGameUIController.As<BaseGameUIController>() : nullptr;
}

void BaseGameUIController::Created() {
  const auto adopt = [](Ref<Object>& field, Ref<Object> found) {
    // A failed search must not wipe a reference that the scene has set.
    if (found) field = found;
  };
  adopt(btnHome, scene::Find("HomeBtn"));
  adopt(btnMoregame, scene::Find("MoreBtnInGame"));
  adopt(btnShare, scene::Find("ShareBtn"));
  adopt(btnNext, scene::Find("NextBtn"));
  if (btnShare) btnShare->localScale = Vec3(0);
  if (btnNext) {
    btnNext->localScale = Vec3(0);
    // ShowNextStepBtn() takes an active button for one on show.
    btnNext->SetActive(false);
  }
  adopt(handTip, object()->Find("HandUITip"));
  adopt(handClickTip, object()->Find("HandClickTip"));

  const Ref<Object> self = object();
  adopt(firstBar, self->Find("Left_Anchor/FirstBar"));
  adopt(secondBar, self->Find("Left_Anchor/SecondBar"));
  adopt(secondIconParent, self->Find("Left_Anchor/SecondIcons"));
  adopt(bottomFirstBar, self->Find("Bottom_Anchor/FirstBar"));
  adopt(bottomSecondBar, self->Find("Bottom_Anchor/SecondBar"));
  adopt(secondIconParentBottom, self->Find("Bottom_Anchor/SecondIcons"));
  // Needs the bars and icon parents found above.
  SetUpBars();
}

void BaseGameUIController::Started() {
  if (firstBar) SetUpAllCollisionTriggerTools(firstBar);
  if (bottomFirstBar) SetUpAllCollisionTriggerTools(bottomFirstBar);
}

// Files each tool with the view and, for those with a CollisionTriggerTool, passes events on as
// messages named after the tool's number and icon. Call it once per bar, since a second call would
// add the same checks to the view again.
void BaseGameUIController::SetUpAllCollisionTriggerTools(Ref<Object> bar) {
  tools = bar->GetAllInChildren<BaseTool>(Include::Inactive);
  const Ref<BaseGameViewController> view = BaseGameViewController::Published();
  int number = 0;
  for (const Ref<BaseTool>& tool : tools) {
    const Ref<Object> icon = tool->object();
    view->allToolsDic[icon->name] = tool;
    // Counts active icons alone, so an inactive one shares the number of the active one before it:
    // active, inactive, active gives 1, 1, 2.
    if (icon->activeSelf()) ++number;
    const auto check = icon->Get<UIToolCompleteCheck>();
    if (check) view->checkTools.push_back(check);

    const auto trigger = icon->Get<CollisionTriggerTool>();
    if (!trigger) continue;
    // Cuts the last four letters of the icon's name, so "SoapTool" as number 2 gives
    // "OnTool2Soap".
    const std::string stem =
        "OnTool" + std::to_string(number) + icon->name.substr(0, icon->name.size() - 4);
    const auto sender = [=](std::string message) {
      return [=] { view->object()->SendRequiredMessage(message, trigger); };
    };
    if (check && check->clickTool) check->OnClickToolClick.Add(this, sender(stem + "Click"));
    trigger->onHoverCollisionsEvt.Add(this, sender(stem + "Hover"));
  }
}

void BaseGameUIController::ShowHandTip(Vec3 startPos, Vec3 endPos, float during) {
  // Two sweeps at once would fight over the one hand.
  HideHandTip();
  m_HandTipQue = SweepHand(handTip, startPos, endPos, during);
}

void BaseGameUIController::HideHandTip() {
  m_HandTipQue.Stop();
  tween::Stop(handTip);
  handTip->SetActive(false);
}

void BaseGameUIController::ShowHandClickTip(Vec3 pos) {
  handClickTip->SetAsLastSibling();
  handClickTip->SetPosition(pos);
  handClickTip->SetActive(true);
}

void BaseGameUIController::HideHandClickTip() { handClickTip->SetActive(false); }

Routine BaseGameUIController::ShowUI(float delay) {
  co_await Seconds(delay);
  for (const float swing : {0.f, 0.2f, 0.4f}) {
    AudioManager::Instance()->PlaySoundEffect("UI/RopeSwing", 1, swing);
  }
  // The share button leads, and the others follow 0.1 and 0.2 seconds later. A button that the
  // level lacks is skipped.
  DropIn(btnHome, 0.1f);
  DropIn(btnMoregame, 0.2f);
  DropIn(btnShare, 0);
}

void BaseGameUIController::ShowNextStepBtn(Callback clickCallBack) {
  if (!btnNext || btnNext->activeSelf()) return;
  GamePageManager::gamePageInstance->PlayQuanpingsmallParticleAt(btnNext->position());
  PopIn(btnNext, 0.8f);

  const Ref<UITouchScale> touch = btnNext->Get<UITouchScale>();
  touch->onTouchClick.RemoveAll();
  touch->onTouchClick.Add(this, [=, this] {
    touch->SetEnabled(false);
    // The button's spring back from under the finger must not undo the scale.
    tween::Stop(btnNext);
    btnNext->SetActive(false);
    // Lets the next PopIn() grow from nothing.
    btnNext->localScale = Vec3(0);
    // First, so that a callback which shows the button again keeps its new listener.
    touch->onTouchClick.RemoveAll();
    if (clickCallBack) clickCallBack();
  });
}

void BaseGameUIController::ShowShareBtn() {
  if (btnShare) PopIn(btnShare, 1);
}

void BaseGameUIController::SetupTransform(Ref<Object> panel) {
  Vec3 position = panel->position();
  // Goes away from the middle: a panel at 2 waits at 9.68, and one at -2 waits at -9.68.
  position.x += position.x >= 0 ? kPanelTravel : -kPanelTravel;
  panel->SetPosition(position);
}

void BaseGameUIController::ShowTransform(Ref<Object> panel, Callback callback, bool sound) {
  if (sound) AudioManager::Instance()->PlaySoundEffect("UI/tray_in");
  panel->SetActive(true);
  // The side where it waits tells the way in: from 9.68 it travels -7.68 to 2, and from -9.68 it
  // travels 7.68 to -2.
  const float distance = panel->position().x > kPanelTravel ? -kPanelTravel : kPanelTravel;
  SlidePanel(panel, distance, Ease::OutBack, std::move(callback));
}

void BaseGameUIController::HideTransform(Ref<Object> panel, Callback callback, bool sound) {
  if (sound) AudioManager::Instance()->PlaySoundEffect("UI/tray_out");
  // The panel is in view now, so the sign of x is enough to find its side.
  const float distance = panel->position().x < 0 ? -kPanelTravel : kPanelTravel;
  SlidePanel(panel, distance, Ease::InBack, std::move(callback));
}

}  // namespace quillomar
