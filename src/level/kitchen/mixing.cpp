// Stirring, which all four mixes share. Each ending locks its tool, so it cannot run twice.

#include "level/kitchen/mixing.h"

#include "engine/animation/emitter.h"
#include "engine/animation/skeleton.h"
#include "level/game_view_controller.h"
#include "level/habits.h"

namespace quillomar::Level1 {

void RunMixer(Ref<Object> mixer, bool running) {
  // Clip 0 is the running one and clip 1 the one at rest.
  mixer->GetInChildren<Skeleton>()->SetClipIndex(running ? 0 : 1);
}

Tween HopIn(Ref<Object> mixer, float delay) {
  // Five hops of height 100 in one second. The lock includes the delay.
  return Arrive(mixer, tween::LocalJump(mixer, {200, 120, 0}, 100, 5, 1).Delayed(delay));
}

Routine GameViewController::BringSpoon(Ref<Object> bowl, float delay) {
  co_await SlideIn(mixScoop, 200).Delayed(delay);
  Play("Vo/6");
  HandTip(mixScoop, bowl);
}

// Called for each stroke of the tool. mixNum picks the bowl, and each ending moves it on, so the
// four cases run in order. In each case only the first picture carries the ending, which keeps it
// from being started once per ingredient.
void GameViewController::MixSometingInBolw(Tool tool) {
  HideHandTip();
  MixPartical->object()->SetActive(true);
  ++aa;

  switch (mixNum) {
    case 0:
      // The sign flips on every stroke but is applied on every fifth. As five is odd, strokes 5,
      // 10 and 15 find opposite signs and the picture is mirrored each time; an even step would
      // find the same sign every time.
      if (aa % 5 == 0) step1Bowl->child(3)->localScale = {mixStep1Num, 1, 0.1f};
      mixStep1Num = -mixStep1Num;
      ChangeMixPic(SpriteOf(step1FlourInBowl), mixPic1, [&] { StartRoutine(FinishDryMix(tool)); });
      ChangeMixPic(SpriteOf(step1SugarInBowl));
      break;
    case 1:
      // The beaters run from the first stroke until the ending stops them.
      RunMixer(mixMachine, true);
      ChangeMixPic(SpriteOf(step2Shortening->child(1)), mixPic2,
                   [&] { StartRoutine(FinishButterMix(tool)); });
      for (int i = 0; i < 3; ++i) ChangeMixPic(SpriteOf(step2Butter->child(i)));
      break;
    case 2:
      ChangeMixPic(SpriteOf(step3EggInBowl), mixPic3, [&] { StartRoutine(FinishEggMix(tool)); });
      ChangeMixPic(SpriteOf(step3VaniliaInBowl));
      ChangeMixPic(SpriteOf(step3EggInBowl->parent()->child(3)));
      break;
    case 3:
      RunMixer(mixMachine, true);
      ChangeMixPic(SpriteOf(Step5BowlFlour->child(0)), SpriteOf(Step5BowlFlour->child(1)),
                   [&] { StartRoutine(FinishBatterMix(tool)); });
      ChangeMixPic(SpriteOf(Step5BowlFlour->child(4)));
      ChangeMixPic(SpriteOf(Step5BowlFlour->child(3)));
      break;
  }
}

}  // namespace quillomar::Level1
