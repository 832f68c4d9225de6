/*
 * Plays the game by looking at what is on the screen. FindChore searches in a fixed order and
 * hands back a step name with an attempt; DoChoresUntil makes the attempt, waits some frames and
 * looks again. No chore remembers the one before, so a try that failed is simply found once more.
 * An empty answer means that there is nothing to do yet, and the loop just waits until its
 * patience runs out.
 */
#include "autoplay/chores.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "autoplay/party_table.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "interaction/ui_touch_scale.h"
#include "level/cake/bars.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "level/level_page_manager.h"
#include "shell/loading/loading.h"
#include "tools/collision_trigger_tool.h"
#include "tools/painting/paint_complete_checker.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar::autoplay {
namespace {

using Found = std::optional<Chore>;

Ref<Level1::GameViewController> view() {
  return Level1::LevelPageManager::Instance()->gameViewController;
}

Found TapOn(Ref<Object> button, std::string step) {
  if (!button || !Player::InReach(button)) return {};
  if (const auto plain = button->Get<Button>(); plain && !plain->enabled()) return {};
  if (const auto springy = button->Get<UITouchScale>(); springy && !springy->enabled()) return {};
  // The point is fixed when the chore is found, so the attempt does not need the button to exist
  // any more.
  return Chore{std::move(step),
               [point = Player::At(button)](Player& player) { player.Tap(point); }};
}

Found TapOnFirst(std::initializer_list<const char*> paths) {
  for (const char* path : paths) {
    const Ref<Object> button = scene::Find(path);
    if (Found chore = TapOn(button, button ? button->name : "")) return chore;
  }
  return {};
}

Found ChooseOnMap(int cake) {
  const Ref<Object> button = scene::Find(fmt::format("horse_{}", cake));
  if (!button->Get<Button>()->enabled()) return {};
  if (IsOnStage(Player::At(button))) return TapOn(button, "choose-cake");
  // The cake is off the stage, so this try drags across the map instead of tapping. It bears the
  // same step name as the tap, so the step's patience runs on through both.
  return Chore{"choose-cake", [](Player& player) {
                 player.Drag(Player::At(Vec3(0, -3, 0)), Player::At(Vec3(0, 3, 0)));
               }};
}

Vec2 MiddleOf(Ref<Collider> target) {
  return Player::At(target->object()->TransformPoint({target->offset, 0}));
}

/// Takes the tool's tip to the target and rubs it there, until the game takes the tool away.
void Carry(Player& player, Ref<UIDrag> drag, Ref<Collider> target) {
  // The drag is tested first, since the game may destroy the tool while it is held.
  const auto held = [&] { return drag && drag->isDragging(); };
  // Where the pointer must be for the tool's tip to lie on the target. With the target at 300, the
  // tip at 120 and the tool at 100, that is 300 - 120 + 100 = 280. It is worked out afresh for the
  // slide and each circle, so it follows a target that moves.
  const auto goal = [&] {
    return MiddleOf(target) - Player::At(drag->triggerPoint()) + Player::At(drag);
  };
  player.Press(Player::At(drag));
  if (held()) player.SlideTo(goal(), 0.2f);
  for (int round = 0; round < 5 && held(); ++round) player.Circle(goal(), 20, 0.3f);
  player.Release();
}

Found UseTool() {
  for (const auto& tool : scene::FindWithTag("Canvas")->GetAllInChildren<CollisionTriggerTool>()) {
    const Ref<UIDrag> drag = tool->drager();
    if (!tool->enabled() || !drag->enabled() || !drag->canDrag()) continue;
    if (!Player::InReach(tool)) continue;
    for (const Ref<Collider>& target : tool->colliders) {
      if (!target->object()->activeInHierarchy() || !IsOnStage(MiddleOf(target))) continue;
      return Chore{fmt::format("use-{}-on-{}", tool->name(), target->name()),
                   [=](Player& player) { Carry(player, drag, target); }};
    }
  }
  return {};
}

/// One of the checker's points. Stepping by the golden ratio spreads them evenly at any pace.
Vec2 SomewhereOn(ObjectOf canvas) {
  const std::vector<Vec2>& points = canvas->Get<PaintCompleteChecker>()->checkData->checkPoints;
  // With 50 points, frame 10 gives 16.18, a share of 0.18 and point 9; frame 11 gives a share of
  // 0.798 and point 39. The share stays below 1, so the index stays inside the list.
  const double share = std::fmod(static_cast<double>(clock::frameCount()) * std::numbers::phi, 1);
  const Vec2 point =
      points.at(static_cast<std::size_t>(share * static_cast<double>(points.size())));
  return Player::At(canvas->TransformPoint({point, 0}));
}

void Frost(Player& player) {
  const Ref<RenderTexturePainter> canvas = view()->decPaintTarget.front();
  player.Press(SomewhereOn(canvas));
  for (int stroke = 0; stroke < 5 && view()->_isDrawing; ++stroke) {
    player.SlideTo(SomewhereOn(canvas), 0.2f);
  }
  player.Release();
}

void Bite(Player& player) {
  player.Tap(SomewhereOn(view()->eatPic));
  player.Frames(3);
}

Found PickFromBar() {
  const int bar = OpenBar();
  if (bar < 0) return {};
  for (int choice = 1; choice <= Level1::bars::kChoices; ++choice) {
    if (Found chore = TapOn(IconOf(choice), fmt::format("bar-{}", bar))) return chore;
  }
  return {};
}

Found FindInLevel() {
  // Next is on its way in, and is all that matters.
  if (const Ref<Object> next = Level1::ui()->btnNext; next->activeSelf()) {
    const int bar = OpenBar();
    // While eatPic is active, an open bar does not name the step.
    const bool inBar = bar >= 0 && !view()->eatPic->activeSelf();
    return TapOn(next, inBar ? fmt::format("next-after-bar-{}", bar) : "next");
  }
  if (view()->_isDrawing) return Chore{"frosting", Frost};
  if (view()->eatPic->child(0)->activeInHierarchy()) return Chore{"eating", Bite};
  if (Found chore = PickFromBar()) return chore;
  if (Found chore = UseTool()) return chore;
  return TapOnFirst({"Bottle_2", "Blue", "Red", "StartButton", "EatButton"});
}

}  // namespace

bool IsOnStage(Vec2 point) { return Rect::Between({0, 0}, screen::size()).Contains(point); }

Found FindDismissal() {
  return TapOnFirst({"/Alert/Card/OkBtn", "/StandInAd/Card/CloseBtn", "Container/CloseBtn",
                     "Container/Close", "Container/No"});
}

Found FindChore(int cake) {
  // Looked for before the loading check, so an ad or alert that is up during a load is still
  // closed.
  if (Found chore = FindDismissal()) return chore;
  if (Loading::current) return {};
  if (scene::name() == "HomePage") return TapOnFirst({"PlayButton"});
  if (scene::name() == "MapPage") return ChooseOnMap(cake);
  return scene::name() == "Level1" ? FindInLevel() : std::nullopt;
}

void DoChoresUntil(Player& player, int cake, const Player::Condition& done) {
  // The steps of a whole cake take about five minutes.
  const double giveUpAt = clock::realTime() + 900;
  double stepBegan = clock::realTime();
  while (!done()) {
    // Whichever limit comes first: 900 s for the whole run, or kPatience since the step last
    // changed its name. Trying the same step again does not renew the patience.
    if (clock::realTime() > std::min(giveUpAt, stepBegan + Player::kPatience)) {
      player.GiveUp("nothing leads on from here");
    }
    const Found chore = FindChore(cake);
    if (chore && chore->step != player.step()) {
      player.Step(chore->step);
      stepBegan = clock::realTime();
    }
    if (chore) chore->attempt(player);
    player.Frames(kFramesBetweenLooks);
  }
}

}  // namespace quillomar::autoplay
