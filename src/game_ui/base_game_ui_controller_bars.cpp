/*
 * Fills and switches the bars on both edges, and reports picks and confirmations. Each icon group
 * is wired at setup and then waits, inactive. Showing it parks the others, puts it into the second
 * bar and slides that in under a blocker; hiding the bar sends the group's "Confirmed" message.
 * Both edges share the moves of BarPair. Each BlockLayer::Show() here is paired with one Remove(),
 * either at once or when the slide is over.
 */
#include "engine/ui/layout.h"
#include "game_ui/bars/second_scroll_view.h"
#include "game_ui/base_game_ui_controller.h"
#include "game_ui/base_game_view_controller.h"
#include "game_ui/tool_icon_button.h"
#include "shell/block_layer.h"

namespace quillomar {
namespace {

constexpr char kBlocker[] = "BlockLayer2";
constexpr char kContentPath[] = "ScrollBar/Viewport/Content";

/// "Color" for the group "ColorIcons".
std::string ShortName(Ref<Object> group) { return group->name.substr(0, group->name.size() - 5); }

// Takes the tween by value, so that it lives in the coroutine across the wait.
Routine Unblock(Tween slide) {
  co_await slide;
  BlockLayer::Remove(0);
}

}  // namespace

// Built on each call, so a changed position field counts from the next move on.
BarPair BaseGameUIController::left() const {
  return {BarPair::Edge::Left,
          {firstBar, firstBarStayPosX, barHidePosX},
          {secondBar, secondBarStayPosX, barHidePosX},
          m_SecondContent,
          secondIconParent};
}

BarPair BaseGameUIController::bottom() const {
  return {BarPair::Edge::Bottom,
          {bottomFirstBar, firstBottomBarStayPosY, firstBottomBarHidePosY},
          {bottomSecondBar, secondBottomBarStayPosY, secondBottomBarHidePosY},
          m_BottomSecondContent,
          secondIconParentBottom};
}

void BaseGameUIController::SetUpBars() {
  if (secondBar) m_SecondContent = secondBar->Find(kContentPath);
  if (secondIconParent) SecondIcons = secondIconParent->GetAllInChildren<VerticalLayoutGroup>();
  for (const auto& group : SecondIcons) SetUpLeftGroup(group->object());

  if (bottomSecondBar) {
    // ShowBottomSecondBar() takes an active bar for one that is up.
    bottomSecondBar->SetActive(false);
    m_BottomSecondContent = bottomSecondBar->Find(kContentPath);
  }
  if (secondIconParentBottom) {
    BottomSecondIcons = secondIconParentBottom->GetAllInChildren<HorizontalLayoutGroup>();
  }
  for (const auto& group : BottomSecondIcons) SetUpBottomGroup(group->object());
}

// The kind of layout picks the edge: a column goes to the left, a row to the bottom, and a group
// with neither is left alone. The new group gets the last index of its edge.
void BaseGameUIController::AddSecondIcons(Ref<Object> group) {
  if (const auto column = group->Get<VerticalLayoutGroup>()) {
    SecondIcons.push_back(column);
    group->SetParent(secondIconParent);
    SetUpLeftGroup(group);
  } else if (const auto row = group->Get<HorizontalLayoutGroup>()) {
    BottomSecondIcons.push_back(row);
    group->SetParent(secondIconParentBottom);
    SetUpBottomGroup(group);
  }
}

void BaseGameUIController::SetUpLeftGroup(Ref<Object> group) {
  SetUpGroup(group, [this] {
    if (const auto scroller = secondBar->Get<SecondScrollView>()) scroller->CloseBtnAnimation();
  });
}

void BaseGameUIController::SetUpBottomGroup(Ref<Object> group) {
  SetUpGroup(group, [] { GamePageManager::gamePageInstance->PlayRandomSound(); });
}

void BaseGameUIController::SetUpGroup(Ref<Object> group, Callback afterPick) {
  group->SetActive(false);
  const std::string message = "OnChange" + ShortName(group);
  for (const Ref<Object>& icon : group->children()) {
    Event<>& click = icon->Get<ToolIconButton>()->onClickEvent;
    // Setting up a group again must not send each pick twice. This also drops listeners that
    // others added before.
    click.RemoveAll();
    click.Add(this, [=, this] {
      // The audience is gathered at the click, so receivers added after the setup count too.
      for (const Ref<Object>& receiver : Audience()) receiver->SendMessage(message, icon);
    });
    click.Add(this, afterPick);
  }
}

std::vector<Ref<Object>> BaseGameUIController::Audience() const {
  // A copy, so a receiver may change the list while a message goes round.
  std::vector<Ref<Object>> audience = secondIconMessageReciever;
  if (const auto view = BaseGameViewController::Published()) {
    audience.insert(audience.begin(), view->object());
  }
  std::erase_if(audience, [](const Ref<Object>& receiver) { return !receiver; });
  return audience;
}

void BaseGameUIController::UnblockAfter(Tween slide) { StartRoutine(Unblock(std::move(slide))); }

void BaseGameUIController::ShowFirstBar(Callback callback) {
  const BarPair bars = left();
  bars.SlideIn(bars.first, 0.9f).OnComplete(std::move(callback));
}

void BaseGameUIController::ShowBottomFirstBar(Callback callback) {
  const BarPair bars = bottom();
  bars.SlideIn(bars.first, 0.9f).OnComplete(std::move(callback));
}

void BaseGameUIController::HideFirstBar() { left().PutFirstAway(0, Ease::OutQuad); }
void BaseGameUIController::HideBottomFirstBar() { bottom().PutFirstAway(0, Ease::OutQuad); }

void BaseGameUIController::ShowSecondBar(int index) {
  if (index >= 0 && index < std::ssize(SecondIcons)) ShowSecondBar(SecondIcons[index]->object());
}

// Compares the full name, such as "ColorIcons". An unknown name does nothing.
void BaseGameUIController::ShowSecondBar(std::string_view name) {
  for (const auto& group : SecondIcons) {
    if (group->name() == name) ShowSecondBar(group->object());
  }
}

// The first bar leaves from 0.4 to 0.8 seconds, the second comes in from 1 to 1.4, when the
// blocker goes, and the icons roll on until 2.15. Parking has to come before Present(), so that
// the content ends up with this one group, even if it was on show already.
void BaseGameUIController::ShowSecondBar(Ref<Object> group) {
  const BarPair bars = left();
  BlockLayer::Show(kBlocker);
  bars.ParkGroups();
  bars.PutFirstAway(0.4f, Ease::InBack);
  bars.Present(group, 1.4f);
  UnblockAfter(bars.SlideIn(bars.second, 1));
}

void BaseGameUIController::ShowBottomSecondBar(int index) {
  if (index < 0 || index >= std::ssize(BottomSecondIcons)) return;
  ShowBottomSecondBar(BottomSecondIcons[index]->object());
}

void BaseGameUIController::ShowBottomSecondBar(std::string_view name) {
  for (const auto& group : BottomSecondIcons) {
    if (group->name() == name) ShowBottomSecondBar(group->object());
  }
}

void BaseGameUIController::ShowBottomSecondBar(Ref<Object> group) {
  const BarPair bars = bottom();
  // Has to be read before Present(), which switches the bar on. A bar that is up just changes its
  // group, with no slide to wait for.
  const bool wasUp = bottomSecondBar->activeSelf();
  BlockLayer::Show(kBlocker);
  bars.ParkGroups();
  bars.Present(group, wasUp ? 0 : 1.4f);
  if (wasUp) {
    BlockLayer::Remove(0);
  } else {
    UnblockAfter(bars.SlideIn(bars.second, 1));
  }
}

void BaseGameUIController::HideSecondBar(bool showFirstBar) { HideSecond(left(), showFirstBar); }

void BaseGameUIController::HideBottomSecondBar(bool showFirstBar) {
  HideSecond(bottom(), showFirstBar);
}

void BaseGameUIController::HideSecond(const BarPair& bars, bool showFirstBar) {
  if (!bars.content || bars.content->childCount() == 0) return;
  BlockLayer::Show(kBlocker);
  bars.PutSecondAway();
  if (showFirstBar) {
    // The second bar is out after 0.8 seconds, so the first one sets off at 0.9.
    UnblockAfter(bars.SlideIn(bars.first, 0.9f));
  } else {
    BlockLayer::Remove(0);
  }
  // Goes out at once, while the bar is still there. PutSecondAway() leaves the group in the
  // content, so child(0) is the one being confirmed, and its icons are unmarked only after the
  // slide, so a receiver can still read the pick.
  const std::string message = "On" + ShortName(bars.content->child(0)) + "Confirmed";
  for (const Ref<Object>& receiver : Audience()) receiver->SendMessage(message);
}

// Parks the group without confirming it. The content is then empty, so HideSecondBar() does
// nothing until another group is shown.
void BaseGameUIController::ClearSecondBarContent() { left().ParkGroups(); }
void BaseGameUIController::ClearBottomSecondBarContent() { bottom().ParkGroups(); }

}  // namespace quillomar
