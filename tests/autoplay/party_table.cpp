/*
 * Plays the level from the plating to the map: stacking layers with cream, decorating bar by bar,
 * eating, the photo, and a second round of eating. It reads the game's own state, such as
 * creamNum, _isDrawing and the open bar, to tell when a step is done, and acts through the
 * Player's finger alone. PlayPartyTable gives the order; each part starts from the screen that the
 * one before it left, mostly by way of the Next button. A step that doesn't take effect ends in
 * GiveUp, which throws.
 */
#include "autoplay/party_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "autoplay/kitchen.h"
#include "autoplay/menus.h"
#include "engine/io/prefs.h"
#include "game_ui/display/change_skin.h"
#include "interaction/ui_touch_scale.h"
#include "level/cake/bars.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "level/level_page_manager.h"
#include "shell/block_layer.h"
#include "tools/painting/paint_complete_checker.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar::autoplay {
namespace {

using Level1::ui;

Ref<Level1::GameViewController> view() {
  return Level1::LevelPageManager::Instance()->gameViewController;
}

/// The screen point of a point of the frosting canvas.
Vec2 OnCake(Vec2 point) {
  return Player::At(view()->decPaintTarget.front()->object()->TransformPoint({point, 0}));
}

bool IsStickerBar(int bar) {
  using namespace Level1::bars;
  return bar == kUnicornStickers || (bar >= kFirstStickers && bar < kWings);
}

/// Drags the sticker that was added last a little to one side.
void NudgeSticker(Player& player, float side) {
  // Takes the last child of the last group that has any, so at least one sticker must be on the
  // cake.
  Ref<Object> newest;
  for (const Ref<Object>& group : view()->stickerContainer->children()) {
    if (group->childCount() > 0) newest = group->children().back();
  }
  const Vec3 from = newest->position();
  // A side of 1 moves it 0.75 to the right, a side of -1 moves it 0.25 to the left; both move it
  // 0.25 down.
  player.Drag(newest, Player::At(from + Vec3(0.25f + 0.5f * side, -0.25f, 0)));
}

void TapWhenReady(Player& player, Ref<Object> button) {
  player.WaitUntil(button->name + " to work",
                   [&] { return button->activeSelf() && button->Get<UITouchScale>()->enabled(); });
  player.Tap(button);
}

void LookAtPhoto(Player& player) {
  player.Tap("ShareBtn");
  const Ref<Object> popup = player.WaitFor("SharePopUp");
  player.Wait(1.5f);
  player.Step("photo");
  player.Tap("CloseBtn");
  player.WaitUntilGone(popup);
}

}  // namespace

void TapNext(Player& player) { TapWhenReady(player, ui()->btnNext); }
void TapBack(Player& player) { TapWhenReady(player, view()->forwardButton); }

void PlaceLayer(Player& player, int number) {
  const Ref<Object> layer = WaitForTurn(player, fmt::format("BakedLayer_{}", number));
  player.Step("place-layer");
  // Layers are numbered from 1 and children from 0: layer 1 goes onto child 0.
  player.Drag(layer, Player::At(view()->cake->child(number - 1)));
  // One second is enough for a layer that was accepted; one that was not makes the run give up
  // here.
  player.WaitUntilGone(layer, 1);
}

void DipSpoon(Player& player, int number) {
  const Ref<Object> spoon = WaitForTurn(player, fmt::format("CreamSpoon_{}", number));
  player.Step("dip-spoon");
  player.Drag(spoon, Player::At(view()->creamBowl));
  player.Wait(0.3f);
  player.Screenshot("carry-cream");
  player.Wait(1.5f);
}

void SmoothCream(Player& player, int number) {
  const Ref<Object> spoon = WaitForTurn(player, fmt::format("CreamSpoon_{}", number));
  const Vec2 blob = Player::At((number == 1 ? view()->IceCream : view()->IceCream1)->child(0));
  player.Step("smooth-cream");
  // The finger stays down through all the circles. While it is held, RepeatUntil leaves
  // interruptions alone, so no other tap can break the stroke.
  player.Press(spoon);
  player.SlideTo(blob);
  player.RepeatUntil(
      "smooth cream", [&] { player.Circle(blob, 30); }, [&] { return view()->creamNum == number; });
  player.Release();
}

void StackLayers(Player& player) {
  const int layers = view()->cake->childCount();
  // Cream goes between layers only. Three layers give place, dip, smooth, place, dip, smooth,
  // place.
  for (int number = 1; number <= layers; ++number) {
    PlaceLayer(player, number);
    if (number == layers) break;
    DipSpoon(player, number);
    SmoothCream(player, number);
  }
  player.WaitUntilInReach(ui()->btnNext);
  player.Step("stacked");
}

// Each list must be in the order in which Next brings the bars, because Decorate waits for them
// one by one. A cake outside 1 to 4 throws.
std::vector<int> BarsOf(int cake) {
  const std::vector<std::vector<int>> chains{
      {10, 0, 1, 2, 14, 21}, {11, 3, 4, 5, 6, 15, 21}, {12, 7, 16, 17, 18, 21}, {13, 8, 9, 19, 20}};
  return chains.at(cake - 1);
}

// Group names count from 1 and bars from 0, so a name with the number 11 is bar 10.
int OpenBar() {
  const Ref<Object> group = ui()->m_SecondContent->child(0);
  return group && group->activeInHierarchy() ? NumberInName(group->name) - 1 : -1;
}

// The right bar can already show while it still slides in or a blocker still eats touches, so all
// three are awaited.
void WaitForBar(Player& player, int bar) {
  player.WaitUntil(fmt::format("bar {}", bar), [&] {
    return OpenBar() == bar && BlockLayer::blocks.empty() &&
           !tween::IsTweening(ui()->m_SecondContent->child(0));
  });
}

Ref<Object> IconOf(int choice) {
  for (const Ref<Object>& icon : ui()->m_SecondContent->child(0)->children()) {
    if (NumberInName(icon->name) == choice) return icon;
  }
  return {};
}

void Pick(Player& player, int choice) {
  const Ref<Object> icon = IconOf(choice);
  const Vec3 middle = ui()->m_SecondContent->parent()->position();
  const auto scroll = [&] {
    // An icon below the middle needs the bar pushed up, so the finger starts one unit below the
    // middle and ends one above it; for an icon higher up it goes the other way.
    const Vec3 step{0, icon->position().y < middle.y ? 1 : -1, 0};
    player.Press(Player::At(middle - step));
    player.SlideTo(Player::At(middle + step), 0.3f);
    // A finger that rests before it lifts leaves the bar where it is.
    player.Wait(0.3f);
    player.Release();
    player.Wait(0.5f);
  };
  player.RepeatUntil(icon->name + " to scroll into view", scroll,
                     [&] { return Player::InReach(icon); });
  player.Tap(icon);
}

void Scribble(Player& player) {
  // Half the canvas height at 100 pixels to the unit. A height of 400 gives 2, so the strokes run
  // from 1.8 down to -1.8 in steps of 0.3, 13 in all, unless the frosting is done sooner.
  const float top = static_cast<float>(view()->decPaintTarget.front()->canvasHeight()) / 200;
  float side = 1.4f;
  player.Press(OnCake({-side, top - 0.2f}));
  for (float y = top - 0.2f; y > -top && view()->_isDrawing; y -= 0.3f, side = -side) {
    player.SlideTo(OnCake({side, y}), 0.3f);
    if (y >= 0 && y < 0.3f) player.Screenshot("frosting-going");
  }
  player.Release();
  if (view()->_isDrawing) player.GiveUp("scribbling all over the cake did not finish the frosting");
}

void Decorate(Player& player, int cake) {
  for (const int bar : BarsOf(cake)) {
    TapNext(player);
    WaitForBar(player, bar);
    // Spreads the picks over the icons without ever reaching the remove icon. With ten choices,
    // bar 11 of cake 2 gives 13 % 10 + 1 = 4.
    Pick(player, (bar + cake) % Level1::bars::kChoices + 1);
    if (Level1::bars::IsFrosting(bar)) {
      player.Wait(0.7f);
      player.Step("frosting");
      Scribble(player);
    } else if (IsStickerBar(bar)) {
      NudgeSticker(player, bar % 2 == 0 ? 1 : -1);
    }
    player.Wait(1.2f);
    player.Step(fmt::format("bar-{}", bar));
  }
}

int EatCake(Player& player) {
  const Ref<Object> button = player.WaitFor("EatButton");
  player.WaitUntil("the prompt", [&] { return Player::InReach(button); });
  player.Wait(1);
  player.Step("tap-to-eat");
  // Taps the point and not the object, which would wait until the button rests.
  player.Tap(Player::At(button));
  const Ref<Object> eater = player.WaitFor("Eater");

  // Each bite goes where it takes the most of what is left.
  constexpr float kReach = 0.41f;
  // A copy, so that crossing off points leaves the game's own list alone.
  std::vector<Vec2> left = view()->eatPic->Get<PaintCompleteChecker>()->checkData->checkPoints;
  const auto near = [](Vec2 bite) {
    return [bite](Vec2 point) { return glm::distance(point, bite) < kReach; };
  };
  int bites = 0;
  while (eater->activeSelf()) {
    if (left.empty()) player.GiveUp("the cake is gone, and the game has not noticed");
    // Counts for every remaining point how many lie within reach of it, and bites at the highest
    // count. A point is within its own reach, so each bite removes at least one and the list must
    // run out.
    const Vec2 bite = std::ranges::max(
        left, {}, [&](Vec2 point) { return std::ranges::count_if(left, near(point)); });
    std::erase_if(left, near(bite));
    player.Tap(Player::At(Vec3(bite, 0)));
    player.Frames(4);
    if (++bites % 7 == 0) player.Screenshot("eating");
  }
  return bites;
}

glm::ivec2 CakeCounts() {
  return {prefs::GetInt("play_lv_times"), prefs::GetInt("lv_complete_count")};
}

// The expected counts are worked out before Next is tapped. From 2 and 5 they become 0 and 6.
void FinishLevel(Player& player) {
  // After every third cake the map asks for a rating, and starts the first count afresh.
  const glm::ivec2 expected((CakeCounts().x + 1) % 3, CakeCounts().y + 1);
  player.WaitUntilInReach(ui()->btnNext);
  player.Step("finish");
  TapNext(player);
  WaitForPage(player, "MapPage");
  if (CakeCounts() != expected) player.GiveUp("the finished cake was not counted once");
}

void PlayPartyTable(Player& player, int cake) {
  TapNext(player);
  StackLayers(player);
  Decorate(player, cake);
  TapNext(player);
  player.Wait(2);
  player.Step("presentation");
  EatCake(player);
  player.Wait(2.5f);
  LookAtPhoto(player);
  EatCake(player);
  FinishLevel(player);
}

}  // namespace quillomar::autoplay
