/*
 * Turns taps into bites, a rainbow meter and collectable gems. Each frame first drains the
 * inherited meter and cheers on a drain step, then handles a new press unless it is on the UI. A
 * press bites every canvas through ClickTool, raises the meter's count and, at every tenth, throws
 * a gem. Once a canvas is eaten far enough, Finish hands it to the level's controller and closes
 * the eating down.
 */
#include "level/eating/eat_cotton.h"

#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game_ui/display/display_sprite_frames.h"
#include "interaction/sprite_touch.h"
#include "level/eating/creat_gem.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "level/level_page_manager.h"
#include "shell/loading/input_util.h"
#include "tools/painting/paint_complete_checker.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar::Level1 {
namespace {

constexpr int kCoin = 10;

void PlayAtPointer(Ref<Emitter> effect) {
  const Vec2 point = Camera::main()->ScreenToWorld(input::pointerPosition());
  effect->object()->SetPosition({point, 0});
  effect->Play();
}

}  // namespace

void EatCotton::Started() {
  time = 0;
  for (const Ref<RenderTexturePainter>& canvas : painterCanvas) {
    canvas->brushScale = penScale;
    if (penTex) canvas->penTex = penTex;
  }
}

void EatCotton::Tick() {
  // One is taken off every 0.2 seconds, so the meter climbs only while taps come faster than five
  // a second.
  if (Drain(0.2f)) CheerMeter();
  if (!input::pointerWentDown() || InputUtil::CheckMouseOnUI()) return;

  ClickTool();
  ++num;
  if (++nums == kTapsPerGem) {
    nums = 0;
    InsGem();
    Play("Vo/" + AnyOf(std::span(decorationSoundName).first(3)));
  }
  PlayAtPointer(click);
}

// Runs after a drain step, so it sees the reduced count: to be full here, at 14, the count must
// have stood at 15 or more. The cheer is spent when it plays and is earned again only by a step
// that ends between 8 and 10, so hovering around the top does not repeat it.
void EatCotton::CheerMeter() {
  if (num != 1) lizi->SetActive(num == kFull);
  if (num >= 8 && num <= 10) _isPlay17 = true;
  if (num == kFull && std::exchange(_isPlay17, false)) Play("Vo/17");
  if (num == 2 || num == 8) Play("Vo/rainbow");
}

void EatCotton::ClickTool() {
  const Vec2 point = input::pointerPosition();
  for (const Ref<RenderTexturePainter>& canvas : painterCanvas) {
    Play("Vo/eat");
    canvas->ClickDraw(point);
    const auto checker = canvas->object()->Get<PaintCompleteChecker>();
    // The checker is marked apart from the canvas, at 100 points 0.3 apart, reaching from the
    // pointer to 2.7 beyond it on both axes.
    for (int j = 0; j < 10; ++j) {
      for (int k = 0; k < 10; ++k) checker->ClickDraw(point + 0.3f * Vec2(j, k));
    }
    if (checker->Progress() >= completeRate) Finish(canvas);
  }
}

void EatCotton::Finish(Ref<RenderTexturePainter> canvas) {
  lizi->SetActive(false);
  // Hiding is enough, as ThrowGem has already given each gem its own delayed Destroy.
  for (const Ref<Object>& thrown : parent->children()) thrown->SetActive(false);
  LevelPageManager::Instance()->gameViewController->Eating(canvas);
  object()->SetActive(false);
  Empty();
}

void EatCotton::InsGem() {
  ++diamondNum;
  // Sounds at gems 3, 6, 9 and so on, but not at 30 or 60, which are also multiples of 10.
  if (diamondNum % 3 == 0 && diamondNum % 10 != 0) Play("Vo/shining");

  // Eleven pictures make the last frame, 10, the coin. ThrowGem has already set the frame, so it
  // can be read below to choose the sound.
  const Ref<Object> thrown = ThrowGem(gem, parent, kCoin + 1);
  SpriteOf(thrown)->sortingLayer = "UI";
  SpriteOf(thrown)->sortingOrder = 5;
  Play(thrown->Get<DisplaySpriteFrames>()->displayIndex == kCoin ? "Vo/coin" : "Vo/diamond");

  thrown->Add<BoxCollider>()->isTrigger = true;
  const Ref<SpriteTouch> touch = thrown->Add<SpriteTouch>();
  touch->layerMask = MaskOf("Default");
  touch->onClick.Add(this, [=, this] { Collect(thrown); });
}

void EatCotton::Collect(Ref<Object> thrown) {
  PlayAtPointer(boom);
  Play("Vo/shiningsss");
  // A second tap during the flight would otherwise collect the same gem again.
  thrown->Get<SpriteTouch>()->SetTouchEnable(false);
  tween::Scale(thrown, 0.2f, 0.5f);
  // A world position serves as a local goal here because the gems' parent sits at the world's
  // origin.
  tween::LocalMove(thrown, botton->position(), 0.5f).OnComplete([thrown] { Destroy(thrown); });
}

}  // namespace quillomar::Level1
