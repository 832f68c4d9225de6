// The third bowl: two eggs and vanilla, stirred with the spoon.

#include "engine/animation/emitter.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "tools/collision_trigger_tool.h"

namespace quillomar::Level1 {

// The two eggs differ only in what follows: the first brings the second egg, and the second brings
// the vanilla with a sparkle.
void GameViewController::HitEgg1(Tool tool) { StartRoutine(CrackEgg(tool, egg1, false)); }
void GameViewController::HitEgg(Tool tool) { StartRoutine(CrackEgg(tool, vanilia, true)); }
void GameViewController::PutVanilia(Tool tool) { StartRoutine(PourVanilla(tool)); }

Routine GameViewController::CrackEgg(Tool tool, Ref<Object> next, bool sparkle) {
  Lock(tool);
  HideHandTip();
  tween::LocalMove(tool, {180, -70, 0}, 0.2f);
  Play("Vo/egg_bowl");
  Play("Vo/egg_bowl", 0.5f);
  // Two strokes from -70 up to -20, 0.5 s each, one for each of the two knocks played above.
  co_await tween::LocalMoveY(tool, -20, 0.5f).Eased(Ease::Linear).Loops(2);
  co_await tween::LocalMove(tool, {-10, 35, 0}, 0.5f);

  // The open shell is the second child of the egg's parent, so each egg needs a parent laid out
  // this way.
  const Ref<Image> openShell = ImageOf(tool->object()->parent()->child(1));
  ShowFrame(tool, 1);
  tween::Fade(ImageOf(tool), 0, 0.2f);
  Play("Vo/egg_crack");
  tween::Fade(openShell, 1, 0.2f);
  // Counted from the start of the fade-in, so the shell is gone after 1.2 s.
  co_await tween::Fade(openShell, 0, 0.2f).Delayed(1);

  // Though unseen, it would go on taking touches.
  tool->object()->SetActive(false);
  if (sparkle) Sparkle();
  // The collider the egg was dropped on is itself the picture of that egg in the bowl.
  tween::Fade(SpriteOf(tool->currentCollider()), 1, 0.01f);
  Praise();
  co_await Pulse(step3Bowl->parent());
  // The slide unlocks the next item when it arrives, so the hand can point to it at once.
  co_await SlideIn(next, 200);
  HandTip(next, step3Bowl);
}

Routine GameViewController::PourVanilla(Tool bottle) {
  Lock(bottle);
  Play("Vo/add_sugar");
  HideHandTip();
  co_await tween::LocalMove(bottle, {50, 30, 0}, 0.3f);

  tween::Fade(ImageOf(bottle), 0, 0.8f).Eased(Ease::Linear);
  // Waits 0.3 s and takes 0.5 s, so the vanilla is fully there just as the bottle has faded out
  // and ended its two hops at 0.8 s.
  tween::Fade(SpriteOf(bottle->currentCollider()), 1, 0.5f).Delayed(0.3f).Eased(Ease::Linear);
  co_await tween::LocalJump(bottle, {50, -20, 0}, 1, 2, 0.8f);

  bottle->object()->SetActive(false);
  DoneFlourish();
  co_await BringSpoon(step3Bowl, 1.5f);
}

Routine GameViewController::FinishEggMix(Tool tool) {
  MixPartical->object()->SetActive(false);
  DoneFlourish();
  Lock(tool);
  SendBack(tool);
  SlideOff(mixScoop);
  ChangeToolScale(step3Bowl);
  Play("Vo/bag_in", 2);
  co_await tween::LocalMove(step3Bowl, {7, 0, -0.1f}, 1).Delayed(2);

  // From now on strokes belong to the last mix, in the bowl of flour.
  mixNum = 3;
  co_await SlideIn(Step5BowlFlour, 0);
  AddYinYing(Step5BowlFlour);
  AddYinYing(Step5BowlEgg);
  AddYinYing(Step5BowlButter);
  Play("Vo/bag_in");
  Play("Vo/bag_in", 1);
  SlideIn(Step5BowlButter, 200);
  // The egg bowl starts when the butter bowl has arrived, so waiting for it covers both. Only then
  // is the butter's drag switched on.
  co_await SlideIn(Step5BowlEgg, -200).Delayed(1);
  Play("Vo/8_1");
  SwitchDrag(Step5BowlButter, true);
  HandTip(Step5BowlButter, Step5BowlFlour);
}

}  // namespace quillomar::Level1
