/*
 * Sets the level up for the chosen cake and supplies the motions, fades, shadows and voices that
 * its steps share. Created parks the ingredients, and SetUpCakeType then copies the chosen row
 * into the layer flags and places the cake, frosting, table and plates. Pulses and shakes run by
 * themselves as routines, whereas the two ChangeMixPic fades advance only one step per call and
 * rely on the caller to keep calling.
 */
#include "level/game_view_controller.h"

#include "game_ui/display/display_sprite_frames.h"
#include "interaction/ui_drag.h"
#include "level/cake_type.h"
#include "level/habits.h"
#include "shell/audio/audio_manager.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar::Level1 {
namespace {

/// Summed as floats, 200 of these stay just short of 1.
constexpr float kMixStep = 0.005f;

// Both parameters are taken by value, because the routine outlives the call that starts it.
Routine PulseAndCall(Ref<Object> target, Callback callBack) {
  co_await Pulse(target);
  if (callBack) callBack();
}

}  // namespace

void GameViewController::Created() {
  step1Flour->SetLocalPosition({650, 160, 0});
  step1Sugar->SetLocalPosition({650, 100, 0});
  step1Shortening->SetLocalPosition({650, 100, 0});
  step1Bowl->SetLocalPosition({7, 0, -0.1f});
  step1Sifter->SetLocalPosition({7, 1, -0.2f});
  butter->SetLocalPosition({207, 82, 0});
  ShowFrame(bg2, 0);
  SetUpCakeType();
  stickNum = 0;
}

void GameViewController::SetUpCakeType() {
  const CakeType& type = ChosenCakeType();
  _oneLayer = type.layers == 1;
  _twoLayer = type.layers == 2;
  _threeLayer = type.layers == 3;
  // Must be set before stand() is asked below, as it picks the table by this flag.
  _isFat = type.fat;

  cake->localScale = Vec3(type.scale);
  tween::LocalMoveY(cake, type.y, 0.01f);

  const Ref<RenderTexturePainter> frosting = decPaintTarget.at(0);
  // A cake has one to three layers, so the index runs from 0 to 2.
  frosting->SetSourceTexture(paintSouceTex[type.layers - 1]);
  frosting->SetCanvasHeight(type.frostingHeight);
  frosting->SetCanvasWidth(kFrostingWidth);
  tween::LocalMoveY(frosting, type.frostingY, 0.01f);

  AudioManager::Instance()->PlayBgMusic(type.music, true);

  tween::LocalMoveY(stand(), type.tableY, 0.01f);
  for (int i = 0; i < type.layers; ++i)
    tween::LocalMoveY(plateOnTable->child(i), type.plateY[i], 1);
  // A single-layer cake has no cream between layers, and its creamY holds only zeros.
  if (type.layers > 1) {
    IceCream->SetPosition({0, type.creamY[0], 0});
    IceCream1->SetPosition({0, type.creamY[1], 0});
  }
}

// The first layer's sprites are reached through bowlColor, while the other two bowls keep theirs
// as children 2 and 0. Any index other than 0 or 1 gives the third layer.
GameViewController::Layer GameViewController::layer(int index) const {
  if (index == 0) {
    return {Step5BowlFlour, step5CakePan, SpriteOf(bowlColor->object()->parent()->child(1)),
            SpriteOf(bowlColor)};
  }
  const Ref<Object> bowl = index == 1 ? Step5BowlTwo : Step5BowlThree;
  const Ref<Object> pan = index == 1 ? step5CakePanTwo : step5CakePanThree;
  return {bowl, pan, SpriteOf(bowl->child(2)), SpriteOf(bowl->child(0))};
}

void GameViewController::ChangeToolScale(Ref<Object> target, Callback callBack) {
  StartRoutine(PulseAndCall(target, std::move(callBack)));
}

void GameViewController::ShakeTool(Ref<Object> tool, float shakeValue, float time, int loops) {
  StartRoutine(Shake(tool, shakeValue, time, loops));
}

// With a shakeValue of 1 and a time of 0.1, the tool goes 1 to the left, then to 2 on the right,
// then back, in 0.4 seconds. Each cycle ends where it began, so the swings do not drift.
Routine GameViewController::Shake(Ref<Object> tool, float shakeValue, float time, int loops) {
  for (int cycle = 1; cycle <= loops; ++cycle) {
    loopsNum = cycle;
    const float restX = tool->position().x;
    co_await tween::MoveX(tool, restX - shakeValue, time).Eased(Ease::Linear);
    co_await tween::MoveX(tool, restX + 2 * shakeValue, 2 * time).Eased(Ease::Linear);
    co_await tween::MoveX(tool, restX, time).Eased(Ease::Linear);
  }
}

void GameViewController::ChangeMixPic(Ref<SpriteRenderer> sp1, Ref<SpriteRenderer> sp2,
                                      const Callback& callBack) {
  // Without a second sprite this only fades the first, and the callback is not called.
  sp1->color.a -= kMixStep;
  if (!sp2) return;
  sp2->color.a += kMixStep;
  if (sp2->color.a < 1) return;
  // The callback runs before the alpha is set to exactly 1, so an alpha that it gives sp2 is
  // overwritten. A further call would step past 1 and call back again, so the caller has to stop
  // once it is done.
  if (callBack) callBack();
  sp2->color.a = 1;
}

void GameViewController::ChangeMixPic1(Ref<SpriteRenderer> sp1, const Callback& callBack) {
  sp1->color.a -= kMixStep;
  if (sp1->color.a > 0) return;
  if (callBack) callBack();
  sp1->color.a = 0;
}

void GameViewController::AddYinYing(Ref<Object> tool) {
  // Drops any earlier listener first; a second one would overwrite its id in the map, and it could
  // no longer be removed.
  HideYinYing(tool);
  m_shadowListeners[tool] = tool->Get<UIDrag>()->OnTweenOverAction.Add(
      this, [tool](auto) { tool->Find("yinying")->SetActive(true); });
}

void GameViewController::HideYinYing(Ref<Object> tool) {
  // Extracting takes the entry out along with its id, so a tool without a listener, or a repeated
  // call, does nothing.
  if (const auto listener = m_shadowListeners.extract(tool)) {
    tool->Get<UIDrag>()->OnTweenOverAction.Remove(listener.mapped());
  }
}

void GameViewController::PlayRandomSounds(const std::string& name) {
  if (times == 3) {
    Play("Vo/" + name);
    times = 0;
  }
  // This also runs after a reset, so the count restarts at 1: calls 4, 7 and 10 speak.
  ++times;
}

}  // namespace quillomar::Level1
