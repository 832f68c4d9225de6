// The decoration popup's life and its bars. What the icons do is in decorating.cpp.

#include "game_ui/activities/base_decorate_popup_controller.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game_ui/base_game_view_controller.h"
#include "game_ui/tool_icon_button.h"
#include "interaction/ui_touch_scale.h"

namespace quillomar {
namespace {

// Where a group taken out of the second bar is put, as an anchored position under the popup
// itself.
constexpr Vec2 kParkingPlace{2000, 2000};

}  // namespace

void BaseDecoratePopupController::Created() {
  BasePopUp::Created();
  const Ref<Object> content = object()->Find("Content");
  handTip = content->Find("HandUITip");
  Event<>& closeClick = content->Find("CloseBtn")->Get<UITouchScale>()->onTouchClick;
  // Drops the listeners the button already has, so that a click runs only the one added next.
  closeClick.RemoveAll();
  closeClick.Add(this, [this] { Close(); });
  baseDecorateItem = object()->GetInChildren<BaseDecorateItem>();
  secondContent = content->Find("BottomUI/ScrollBar/Viewport/Content");
  pencilIcons = content->Find("SecondIcons/PencilIcons");
  colorIcons = content->Find("SecondIcons/ColorIcons");
  patternIcons = content->Find("SecondIcons/PatternIcons");
  stickerIcons = content->Find("SecondIcons/StickerIcons");
  secondIcons = {pencilIcons, colorIcons, patternIcons, stickerIcons};

  BindFirstBar();
  BindIcons(pencilIcons, &BaseDecoratePopupController::ChangePenColor);
  BindIcons(colorIcons, &BaseDecoratePopupController::ChangeBgColor);
  BindIcons(patternIcons, &BaseDecoratePopupController::ChangePattern);
  BindIcons(stickerIcons, &BaseDecoratePopupController::AddSticker);
  // Hidden only after the binding, which looks for the icons without Include::Inactive.
  for (const Ref<Object>& group : secondIcons) group->SetActive(false);
}

void BaseDecoratePopupController::BindFirstBar() {
  const auto buttons =
      object()->Find("Content/BottomUI/FirstBar")->GetAllInChildren<ToolIconButton>();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // The last button clears, and each one before it opens the group of its own index. With four
    // groups the bar can hold five buttons at most; beyond that `at` would throw on a click.
    const bool isLast = i + 1 == buttons.size();
    buttons[i]->onClickEvent.Add(
        this, [=, this] { isLast ? ClearAll() : ShowSecondBar(secondIcons.at(i)); });
  }
}

// The type of `pick` chooses the overload that takes an icon, since the change methods also have
// one that takes an index.
void BaseDecoratePopupController::BindIcons(
    Ref<Object> group, void (BaseDecoratePopupController::*pick)(Ref<Object>)) {
  for (const Ref<ToolIconButton>& icon : group->GetAllInChildren<ToolIconButton>()) {
    icon->onClickEvent.Add(this, [=, this] { (this->*pick)(icon->object()); });
  }
}

Routine BaseDecoratePopupController::OpenSequence() {
  checkViewLoaded = BaseGameViewController::Published();
  return BasePopUp::OpenSequence();
}

void BaseDecoratePopupController::OnStart() {
  BasePopUp::OnStart();
  ChooseDefaults();
}

void BaseDecoratePopupController::OnShow() {
  BasePopUp::OnShow();
  ShowSecondBar(pencilIcons);
}

void BaseDecoratePopupController::OnClose() {
  BasePopUp::OnClose();
  if (messageKey.empty()) return;
  const Ref<Object> view = BaseGameViewController::Published()->object();
  view->SendRequiredMessage("On" + messageKey + "Done", Ref(this));
}

// The bar holds one group at a time, as child 0. Moving it out under the popup frees that place
// for the next one, and its icons keep their listeners.
void BaseDecoratePopupController::ClearSecondBarContent() {
  const Ref<Object> shown = secondContent->child(0);
  if (!shown) return;
  shown->SetParent(object());
  shown->SetAnchoredPosition(kParkingPlace);
  shown->SetActive(false);
}

// Also works for the group already in the bar: it is parked, taken back and slid in again.
void BaseDecoratePopupController::ShowSecondBar(Ref<Object> group) {
  ClearSecondBarContent();
  group->SetActive(true);
  group->SetParent(secondContent, Keep::Local);
  group->localScale = Vec3(1);
  const float width = group->size().x;
  // The group starts 0.3 of its width to the side and slides to 0, so one 1000 wide starts at 300.
  group->SetAnchoredPosition({0.3f * width, 0});
  // The scrolled content takes the group's width and goes back to its start, so that scrolling
  // done in the previous group does not carry over.
  secondContent->sizeDelta.x = width;
  secondContent->SetAnchoredPosition({0, 0});
  // A slide still running from an earlier tap would pull against the new one.
  tween::Stop(group);
  tween::AnchoredMoveX(group, 0, 1).Delayed(0.1f).Eased(Ease::OutBack);

  // Reads whether the pencil group is active, so it must come after the groups have been switched.
  RefreshStickerGrips();
  // Opening another group ends the tip for good; ShowHandTip then finds it gone when the pencils
  // come back.
  group == pencilIcons ? ShowHandTip() : Destroy(handTip);
}

void BaseDecoratePopupController::ShowHandTip() {
  // A second tap on the pencils leaves the running strokes alone.
  if (!handTip || tween::IsTweening(handTip)) return;
  handTip->SetActive(true);
  // Four loops of 0.85 seconds, so the tip is gone after about 3.4 seconds.
  const Tween strokes = tween::AnchoredMove(handTip, {50, 50}, 0.85f).Relative().Loops(4);
  strokes.OnComplete([tip = handTip] { Destroy(tip); });
}

// Stickers can be held only while the pencils are away and no question is open; otherwise a stroke
// across a sticker would drag it too. Call this after either condition changes.
void BaseDecoratePopupController::RefreshStickerGrips() {
  const Ref<Object> stickers = baseDecorateItem->stickerContainer;
  for (const Ref<Collider>& grip : stickers->GetAllInChildren<Collider>(Include::Inactive)) {
    grip->SetEnabled(!m_isAsking && !pencilIcons->activeSelf());
  }
}

}  // namespace quillomar
