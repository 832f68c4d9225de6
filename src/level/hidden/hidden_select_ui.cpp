/*
 * Runs a hunt for hidden objects: touches arrive as named messages, a find is ticked off on the
 * panel, and the panel leaves once nothing is left to find. The open slots and the objects still
 * to find are two lists kept in step, so one index serves both and a find is erased from both
 * together. A click passes from OnClick to ClickDone, which shares its pulse animation with the
 * hint button. Started fills the lists, and until then neither a click nor a hint has anything to
 * work on.
 */
#include "level/hidden/hidden_select_ui.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game_ui/display/display_objects.h"
#include "game_ui/display/display_sprite_frames.h"
#include "interaction/ui_touch_scale.h"
#include "level/habits.h"
#include "level/hidden/hidden_content.h"
#include "level/level_page_manager.h"

namespace quillomar::Level1 {

HiddenSelectUI::HiddenSelectUI() {
  OnMessage("OnClick", &HiddenSelectUI::OnClick);
  OnMessage("OnClickNone", &HiddenSelectUI::OnClickNone);
  OnMessage("OnDown", &HiddenSelectUI::OnDown);
  OnMessage("OnUp", &HiddenSelectUI::OnUp);
}

void HiddenSelectUI::Started() {
  btnPrompt->object()->Get<UITouchScale>()->onTouchClick.Add(this, &HiddenSelectUI::OnPromptClick);
  hiddContentList = hiddContent->children();
  // Without a HiddenContent the children themselves are the list, and OnClick then has to keep
  // sibling order and list order equal.
  const Ref<HiddenContent> listed = targetHiddContent->Get<HiddenContent>();
  targetHiddContentList = listed ? listed->hiddenContent : targetHiddContent->children();
  _totalCount = static_cast<int>(targetHiddContentList.size());
  totalText->text = std::to_string(_totalCount);
}

void HiddenSelectUI::Tick() {
  // The touch flag doubles as the state of the rest: time adds up only while the button is grey
  // and takes no touches.
  if (btnPrompt->raycastTarget) return;
  _promptTimeDelta += clock::deltaTime();
  if (_promptTimeDelta <= promptInterval) return;
  btnPrompt->raycastTarget = true;
  btnPrompt->color = kWhite;
  _promptTimeDelta = 0;
}

void HiddenSelectUI::OnPromptClick() {
  btnPrompt->raycastTarget = false;
  btnPrompt->color = kGrey;
  Play("Sounds/LV4/hint");
  OnPrompt();
}

void HiddenSelectUI::OnPrompt() {
  // The lists are empty while the panel waits to leave, and at() would throw then.
  if (hiddContentList.empty()) return;
  const int index = random::Int(0, static_cast<int>(hiddContentList.size()));
  PromptAnimation(targetHiddContentList.at(index), false);
}

void HiddenSelectUI::PromptAnimation(Ref<Object> target, bool disable) {
  const Sequence pulse(target);
  pulse.Append(tween::Scale(target, 1.2f, 0.25f)).Append(tween::Scale(target, 1, 0.25f));
  // A find shrinks after its pulse and is destroyed 0.75 s after the start.
  if (disable) {
    pulse.Append(tween::Scale(target, 0, 0.25f)).OnComplete([target] { Destroy(target); });
  }
  hintParticle->object()->SetPosition(target->position());
  hintParticle->Play();
}

void HiddenSelectUI::OnClick(const TouchEvent& touchEvent) {
  const Ref<Object> target = touchEvent.pointerOnObject;
  const auto found = std::ranges::find(targetHiddContentList, target);
  // An object already found has left the list, so a second click on it while it shrinks does
  // nothing.
  if (found == targetHiddContentList.end()) return;
  log::Debug("OnClick " + target->name);
  auto index = static_cast<int>(found - targetHiddContentList.begin());
  if (!targetHiddContent->Get<HiddenContent>()) {
    index = DisplayObjects::GetIndexInParent(target);
    // The object lives on for its last animation, so its collider has to go at once.
    Destroy(target->Get<Collider>());
    // Its later siblings move up a place, as they do in the list.
    target->SetParent({});
  }
  ClickDone(index);
  Play("Sounds/LV4/correct");
  LevelPageManager::Instance()->PlayRandomSound();
}

void HiddenSelectUI::OnClickNone(const TouchEvent&) {
  log::Debug("OnClickNone ");
  Play("Sounds/LV4/wrong");
}

void HiddenSelectUI::ClickDone(int index) {
  tween::Scale(hiddContentList.at(index)->child(0), 1, 0.5f);
  // Taken before the erasures below, after which the index stands for the next pair.
  const Ref<Object> target = targetHiddContentList.at(index);
  ++target->Get<DisplaySpriteFrames>()->displayIndex;
  tween::LocalMove(target, {0, 0, -2}, 0.1f).Relative();
  tween::LocalRotate(target, {0, 0, 360}, 0.5f).Relative();
  PromptAnimation(target, true);

  hiddContentList.erase(hiddContentList.begin() + index);
  targetHiddContentList.erase(targetHiddContentList.begin() + index);
  // Counts the finds by what is left: with 5 in total and 2 still listed it shows 3.
  countText->text = std::to_string(_totalCount - std::ssize(targetHiddContentList));
  totalText->text = std::to_string(_totalCount);
  LevelPageManager::Instance()->HideFingerTip();
  if (!targetHiddContentList.empty()) return;
  // Listeners hear of the end while the panel still stands. It goes 1.4 s later, when the last
  // find has finished its 0.75 s animation.
  OnAllFinished.Raise();
  Dismiss(1);
}

void HiddenSelectUI::Dismiss(float delay) {
  Play("UI/button_common");
  const Tween slide = tween::AnchoredMoveY(this, -450, 0.4f).Relative().Eased(Ease::InBack);
  slide.Delayed(delay).OnComplete([panel = object()] { Destroy(panel); });
}

}  // namespace quillomar::Level1
