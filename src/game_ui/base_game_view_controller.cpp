/*
 * Handles the end of a tool's turn. SetToolDone locks the icon at once, and 0.2 seconds later
 * sends it "OnComplete" and calls AdvanceTools. That counts the finished checks, then either tells
 * the page's published view that all are done or, in ordered play, enables the next tool.
 */
#include "game_ui/base_game_view_controller.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "shell/pages/game_page_manager.h"
#include "tools/collision_trigger_tool.h"
#include "tools/ui_tool_complete_check.h"

namespace quillomar {

Ref<BaseGameViewController> BaseGameViewController::Published() {
  const Ref<GamePageManager> page = GamePageManager::gamePageInstance;
  return page ? page->baseGameViewController.As<BaseGameViewController>() : nullptr;
}

void BaseGameViewController::SetToolDone(Ref<Object> t) {
  GamePageManager::gamePageInstance->PlayRandomSoundImmediately();
  if (const auto tool = t->Get<CollisionTriggerTool>()) tool->SetDragEnable(false);
  const Ref<Image> image = t->Get<Image>();
  if (image) image->raycastTarget = false;

  StartRoutine(DelayCallBack(0.2f, [=, this] {
    // Sent before AdvanceTools counts, so a check that completes on this message is included.
    t->SendRequiredMessage("OnComplete");
    if (image) image->raycastTarget = true;
    AdvanceTools();
  }));
}

void BaseGameViewController::AdvanceTools() {
  // The count is also the next tool's index: with 2 of 5 complete, checkTools[2] is enabled. This
  // relies on tools finishing in list order.
  const auto done =
      std::ranges::count_if(checkTools, [](const auto& check) { return check->Complete(); });
  if (done == std::ssize(checkTools)) {
    Published()->OnAllToolsDone();
  } else if (useToolInOrder) {
    checkTools[done]->SetTouchEnable(true);
  }
}

void BaseGameViewController::OnGameDone() { GamePageManager::gamePageInstance->SetLevelComplete(); }

}  // namespace quillomar
