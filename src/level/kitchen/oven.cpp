// The pans go into the oven, the two dials are turned in close-up, and the cake bakes.

#include "engine/animation/emitter.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "game_ui/indicators/progress_indicator.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "shell/audio/audio_manager.h"
#include "tools/collision_trigger_tool.h"

namespace quillomar::Level1 {
namespace {

// Indices of the oven's children, so the order must match the scene.
enum OvenPart { kBody, kPanel, kDoorDown, kDoorUp, kGlow };
// An index among the children of OvenInUI, not of the oven.
constexpr int kStartButton = 2;
// The progress bar, the dial and the smoke-free wait in Bake all go by this, but the glow's two
// fades are written out there and must add up to it.
constexpr float kBakingTime = 3;
/// Above the rack, in the order in which the shelves are filled.
constexpr std::array kShelfHeights{2.f, 0.7f, -0.8f};

void SwitchButton(Ref<Object> button, bool on) { button->Get<Button>()->SetEnabled(on); }

/// Returns the move.
Tween Zoom(Ref<Object> part, Vec3 position, float scale) {
  // Both tweens take one second, so the end of the returned move is also the end of the scaling.
  tween::Scale(part, scale, 1).Eased(Ease::Linear);
  return tween::LocalMove(part, position, 1).Eased(Ease::Linear);
}

}  // namespace

void GameViewController::OvenMove() {
  tween::LocalMoveY(Oven, 0, 1).Eased(Ease::OutBack);
  for (const Ref<Object>& control : OvenInUI->children()) {
    tween::LocalMoveY(control, 257, 1).Eased(Ease::OutBack);
  }
  Play("Vo/9");
  Play("Vo/button_in");
  CloseOvenDoor();
}

void GameViewController::CloseOvenDoor() {
  // Closed and open door are two objects, of which just one is active after either of these
  // methods.
  Oven->child(kDoorUp)->SetActive(false);
  Oven->child(kDoorDown)->SetActive(true);
}

void GameViewController::OpenOvenDoor() {
  Oven->child(kDoorDown)->SetActive(false);
  Oven->child(kDoorUp)->SetActive(true);
  Play("Vo/ovenopen");
}

void GameViewController::PutCakePanIn(Tool tool) { StartRoutine(ShelvePan(tool)); }

Routine GameViewController::ShelvePan(Tool pan) {
  Lock(pan);
  tween::Scale(pan, 0.7f, 0.3f);
  Play("Vo/add_butter");
  // putNum is the number of pans shelved before this one, so at the layer count there is no shelf
  // left to fill.
  if (putNum >= layerCount()) co_return;

  const Vec3 rack = pan->currentCollider()->object()->position();
  const Tween jump = tween::Jump(pan, rack + Vec3(0, kShelfHeights[putNum], 0), 1, 1, 0.3f);
  if (putNum + 1 < layerCount()) {
    // The pan that was filled last went in first; the others follow in their order.
    const Ref<Object> next = layer(putNum).pan;
    co_await SlideIn(next, 0);
    SwitchDrag(next, true);
    // Nothing is awaited between enabling the pan and this, so its drop is certain to see the new
    // count and get the next shelf.
    ++putNum;
    co_return;
  }

  co_await jump;
  SwitchButton(blue, true);
  // The hand is placed after the zoom, because the dial's position changes with it. Until then
  // MaxButton blocks input, though the dial is already enabled.
  MaxButton([this] { ui()->ShowHandClickTip(blue->position()); });
  OpenOvenDoor();
  Play("Vo/10");
  SpriteOf(Oven->child(kDoorUp))->sortingLayer = "UI";
}

void GameViewController::ShowPans(bool shown) {
  for (int i = 0; i < 3; ++i) layer(i).pan->SetActive(shown);
}

// Zooms in on the dials, blocking input for that second. An empty callback is allowed.
void GameViewController::MaxButton(Callback callBack) {
  BlockInput();
  Zoom(Oven->child(kBody), {3.72f, -1.96f, -0.05f}, 2);
  Zoom(Oven->child(kDoorUp), {3.62f, -9.19f, -0.05f}, 2);
  Zoom(blue, {-110, 312, 0}, 2);
  Zoom(red, {170, 312, 0}, 2);
  Zoom(Oven->child(kPanel), {3.7f, 3.01f, -0.05f}, 2).OnComplete([callBack] {
    UnblockInput();
    if (callBack) callBack();
  });
  // The pans are not among the zoomed parts, so they are hidden until MinButton has zoomed back.
  ShowPans(false);
  tween::Fade(ImageOf(OvenInUI->child(kStartButton)), 0, 0.01f);
}

void GameViewController::MinButton(Callback callBack) {
  Zoom(Oven->child(kBody), {0, 0, -0.05f}, 1);
  Zoom(Oven->child(kDoorUp), {-0.1f, -3.57f, -0.05f}, 1);
  Zoom(blue, {-242, 257, 0}, 1);
  Zoom(red, {-97, 257, 0}, 1);
  Zoom(Oven->child(kPanel), {0, 2.52f, -0.05f}, 1).OnComplete([this, callBack] {
    if (callBack) callBack();
    ShowPans(true);
  });
  // The start button reappears as the zoom ends.
  tween::Fade(ImageOf(OvenInUI->child(kStartButton)), 1, 0.01f).Delayed(1);
}

// The object's name picks the step, and each step enables the next: blue dial, red dial, zoom out,
// start button. Whatever was tapped is disabled first, so no step runs twice.
void GameViewController::TrunButtonAndStartbutton(Ref<Object> go) {
  const auto turnDial = [go] {
    SwitchButton(go, false);
    // A full turn goes the whole 270 degrees, where the shortest way to the same angle would be
    // 90.
    return tween::LocalRotate(go, {0, 0, -270}, 1, tween::Turn::Full);
  };

  Play("Vo/button_on");
  if (go->name == "Blue") {
    // The hand points to the red dial at once, but the dial answers only when the blue one has
    // stopped.
    ui()->ShowHandClickTip(red->position());
    turnDial().OnComplete([this] { SwitchButton(red, true); });
  } else if (go->name == "Red") {
    turnDial().OnComplete([this] {
      ui()->HideHandClickTip();
      MinButton([start = OvenInUI->child(kStartButton)] {
        ui()->ShowHandClickTip(start->position());
        SwitchButton(start, true);
      });
    });
  } else if (go->name == "StartButton") {
    SwitchButton(go, false);
    StartRoutine(Bake());
  }
}

Routine GameViewController::Bake() {
  IceCream1->SetActive(true);
  ui()->HideHandClickTip();
  Play("Vo/oven_work");
  Play("Vo/oven_work", 2);
  // Runs beside this routine, which keeps its own time by the dial's turn below.
  StartRoutine(progresssssss());
  bakePartical->object()->SetActive(true);
  Destroy(bakePartical, kBakingTime);
  tween::Fade(SpriteOf(Oven->child(kGlow)), 1, 2.5f);
  // 2.5 s of glowing up and 0.5 s of fading fill the baking time.
  tween::Fade(SpriteOf(Oven->child(kGlow)), 0, 0.5f).Delayed(2.5f);
  // Adds 270 to the -270 the dial was turned to, so it winds back to 0 like a timer, and its end
  // is the end of baking.
  co_await tween::LocalRotate(blue, {0, 0, 270}, kBakingTime).Relative();

  AudioManager::Instance()->StopSoundEffect("Vo/oven_work");
  Play("Vo/oven_ready");
  Play("Vo/great", 0.5f);
  Play("Vo/11", 2);
  ui()->ShowNextStepBtn([this] { LeaveKitchen(); });
  co_await Seconds(1);

  CloseOvenDoor();
  for (int i = 0; i < 3; ++i) {
    tween::Fade(SpriteOf(layer(i).pan->child(2)), 1, 0.01f);
    layer(i).pan->child(3)->SetActive(true);
  }
  Sparkle();
}

Routine GameViewController::progresssssss() {
  progress->showProgress("oven");
  // The last step can overshoot: at 2.9 s a step of 0.2 s gives 3.1 / 3, which is above 1. The bar
  // is therefore set to exactly 1 after the loop and stays full for 0.1 s.
  for (float baked = 0; baked < kBakingTime;) {
    baked += clock::deltaTime();
    progress->setProgress("oven", baked / kBakingTime);
    co_await NextPhysicsStep();
  }
  progress->setProgress("oven", 1);
  co_await Seconds(0.1f);
  progress->hideProgress();
}

}  // namespace quillomar::Level1
