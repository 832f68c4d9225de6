/*
 * Assembles the prize wheel popup and hands its moving parts to the controller. The prizes hang
 * from the wheel image and turn with it, while the pointer, the spin button and the sparkles
 * belong to the still container. Clicks go to the popup, and showing it starts the button's pulse.
 */
#include "engine/io/resources.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "scenes/common/buttons.h"
#include "scenes/common/dialog.h"
#include "scenes/dialogs/dialogs.h"
#include "shell/popups/finish_reward_pop_up.h"

namespace quillomar {
namespace {

// Six prizes at 60 degrees apart close the circle, so a change in their number needs a new step in
// AddPrizes.
constexpr const char* kPrizes[] = {"ui/gift",          "ui/star",   "checklist/eat",
                                   "ui/progress_cake", "eat/gem_0", "eat/gem_10"};
constexpr float kPrizeRadius = 160;

void AddPrizes(Ref<Object> content) {
  float angle = 0;
  for (const char* picture : kPrizes) {
    // Each stands upright when the wheel has brought it under the pointer.
    const Vec3 place = Affine::Rotation({0, 0, angle}).Point(Vec3(0, kPrizeRadius, 0));
    // The same angle sets both place and tilt. The first prize is at {0, 160} and upright; the
    // fourth, at 180 degrees, is at {0, -160} and upside down until the wheel has made half a
    // turn.
    const Ref<Image> prize = AddOrnament(content, "Prize", picture, place);
    prize->preserveAspect = true;
    prize->object()->sizeDelta = {104, 104};
    prize->object()->SetLocalEulerAngles({0, 0, angle});
    angle += 60;
  }
}

Ref<Emitter> AddSparkles(const DialogFrame& frame) {
  const ParticleStyle style{.sprites = {resources::LoadSprite("particles/sparkle")},
                            .colors = {kWhite, Color::Hex(0xffe083)},
                            .loops = true,
                            .rate = 14,
                            .area = {5.4f, 5.4f},
                            .speed = {0.1f, 0.5f},
                            .size = {0.2f, 0.5f}};
  const Ref<Emitter> sparkles = AddEmitter(frame.container, "Sparkles", style);
  // AddEmitter's usual order of 20 would leave the sparkles behind this dialog, whose canvas is at
  // 50. One above the canvas gives 51.
  sparkles->sortingOrder = frame.root->Get<Canvas>()->sortingOrder + 1;
  return sparkles;
}

}  // namespace

Ref<Object> BuildRewardWheel() {
  const DialogFrame frame = AddBareDialogFrame("FinishRewardPopUp", {560, 640});
  const auto popup = frame.Add<FinishRewardPopUp>();

  popup->spinContent = AddImage(frame.container, "Wheel", "reward/wheel");
  // A child of the wheel, so that spinning the image carries the prizes along.
  popup->content = AddGroup(popup->spinContent->object(), "Prizes");
  AddPrizes(popup->content);
  AddOrnament(frame.container, "Pointer", "reward/pointer", {0, 268});
  // Winds up briefly, races, and creeps over the last sectors.
  popup->spineCurveEase.keys = {{0, 0},        {0.08f, 0.04f},  {0.3f, 0.45f},
                                {0.6f, 0.86f}, {0.85f, 0.985f}, {1, 1}};
  popup->particles = {AddSparkles(frame)};

  const auto spin =
      AddButton(frame.container, "Spin", "ui/button_restart", {}, [=] { popup->OnClickSpin(); });
  // The pulse bound below drives this button's scale, so its own touch animation is turned off.
  spin->animable = false;
  popup->btnSpin = spin->object()->Get<Image>();
  // The pulse takes 0.6 seconds each way and never ends by itself.
  popup->onShowEvent.Bind(
      [=] { tween::Scale(spin, 1.15f, 0.6f).Eased(Ease::InOutSine).Loops(kForever, Loop::Yoyo); });

  popup->finishMask = AddGroup(frame.container, "FinishMask");
  popup->lightImage = AddOrnament(popup->finishMask, "Light", "reward/light")->object();
  // Hiding the group hides the light inside it too, so activating this one object brings back
  // both.
  popup->finishMask->SetActive(false);

  popup->animDisables = {popup->btnSpin, AddCloseButton(frame, [=] { popup->Close(); })};
  return frame.root;
}

}  // namespace quillomar
