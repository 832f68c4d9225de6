// The first bowl: flour through the sieve, then sugar and shortening, stirred with the spoon.

#include "engine/io/resources.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "shell/audio/audio_manager.h"
#include "tools/collision_trigger_tool.h"

namespace quillomar::Level1 {
namespace {

// World x, as is BagOut's: 2 is beside the bowl and 7 is where a bag goes when it is done.
Tween BagIn(Ref<Object> bag) { return tween::MoveX(bag, 2, 0.5f); }
Tween BagOut(Ref<Object> bag) { return tween::MoveX(bag, 7, 1); }

/// Jerks a bag up to `y`, again and again, to shake out what is in it.
Tween ShakeOut(ObjectOf bag, float y, float seconds, int times) {
  return tween::MoveY(bag, y, seconds).Eased(Ease::Linear).Loops(times);
}

}  // namespace

void GameViewController::StartGame() { StartRoutine(BringFirstBowl()); }
void GameViewController::PutFlourIn(Tool tool) { StartRoutine(PourFlour(tool)); }
void GameViewController::PutSugarIn(Tool tool) { StartRoutine(PourSugar(tool)); }
void GameViewController::PutShorteningIn(Tool tool) { StartRoutine(PourShortening(tool)); }

Routine GameViewController::BringFirstBowl() {
  Play("Vo/movein", 0.5f);
  co_await tween::LocalJump(step1Bowl, {0, 0, -0.1f}, 1, 3, 1.5f);
  co_await Pulse(step1Bowl);
  Play("Vo/bag_in");
  co_await tween::LocalMoveX(step1Sifter, 1, 1).Eased(Ease::InOutBack);

  Play("Vo/bag_in");
  // Locked by hand rather than through Arrive, because the lock has to last through the pulse as
  // well as the slide.
  Lock(step1Flour);
  co_await BagIn(step1Flour);
  co_await Pulse(step1Flour);
  Unlock(step1Flour);
  Play("Vo/5");
  HandTip(step1Flour, step1Bowl);
}

Routine GameViewController::PourFlour(Tool bag) {
  Lock(bag);
  Play("Vo/add_powder");
  // The sound is started twice to cover the 6 s of pouring, and what is left of it is cut off
  // below.
  Play("Vo/add_powder", 3.7f);
  HideHandTip();
  // The heap moves and grows for 6 s, which matches the shaking below: 20 jerks of 0.3 s. Change
  // them together.
  tween::LocalMove(step1FlourInBowl, {-0.04f, -0.01f, -0.15f}, 6);
  tween::Scale(step1FlourInBowl, 1, 6);
  ShowFrame(bag, 1);
  co_await tween::Move(bag, {1, 2, 0}, 0.2f);

  // The stream starts only when the bag is over the bowl, and is hidden again once the shaking
  // ends.
  step1PourFlour->SetActive(true);
  // Not awaited, so the sieve shakes along with the bag.
  ShakeTool(step1Sifter, 0.4f, 0.3f, 5);
  co_await ShakeOut(bag, 2.3f, 0.3f, 20);

  AudioManager::Instance()->StopSoundEffect("Vo/add_powder");
  ShowFrame(bag, 0);
  SendBack(bag);
  step1PourFlour->SetActive(false);
  Play("Vo/bag_in");
  co_await BagOut(step1Flour);
  Play("Vo/bag_in");
  co_await tween::LocalMoveX(step1Sifter, 7, 1);
  DoneFlourish();
  co_await Pulse(step1Bowl->parent());

  Lock(step1Sugar);
  // Not awaited: the slide takes 0.5 s and the pulse 1.2 s, so the bag is in place before the
  // unlocking below.
  BagIn(step1Sugar);
  Play("Vo/bag_in");
  co_await Pulse(step1Sugar);
  Unlock(step1Sugar);
  HandTip(step1Sugar, step1Bowl);
}

Routine GameViewController::PourSugar(Tool bag) {
  Lock(bag);
  for (const float delay : {0.f, 0.78f, 1.56f, 2.34f, 3.12f}) Play("Vo/add_sugar", delay);
  HideHandTip();
  // Grows for 3 s, as long as the 10 jerks of 0.3 s below.
  tween::LocalMove(step1SugarInBowl, {0.55f, -0.07f, -0.2f}, 3);
  tween::Scale(step1SugarInBowl, 1, 3);
  tween::Rotate(bag, {0, 0, 135}, 0.5f);
  co_await tween::Move(bag, {1, 1, 0}, 0.2f);

  AudioManager::Instance()->StopSoundEffect("Vo/add_sugar");
  step1PourFlour1->SetActive(true);
  co_await ShakeOut(bag, 1.3f, 0.3f, 10);

  SendBack(bag);
  step1PourFlour1->SetActive(false);
  co_await BagOut(step1Sugar);
  DoneFlourish();
  ChangeToolScale(step1Bowl->parent());

  Play("Vo/bag_in", 1.2f);
  // The lock covers the 1.2 s delay too, so the pack cannot be grabbed before it has come in.
  co_await Arrive(step1Shortening, BagIn(step1Shortening).Delayed(1.2f));
  HandTip(step1Shortening, step1Bowl);
}

Routine GameViewController::PourShortening(Tool pack) {
  Lock(pack);
  Play("Vo/add_powder");
  HideHandTip();
  co_await tween::Move(pack, {1, 1, 0}, 0.2f);

  step1PourFlour2->SetActive(true);
  // Ten jerks of 0.5 s make this pour last 5 s.
  co_await ShakeOut(pack, 1.3f, 0.5f, 10);

  SendBack(pack);
  step1PourFlour2->SetActive(false);
  Play("Vo/bag_in");
  co_await BagOut(step1Shortening);
  DoneFlourish();
  co_await Pulse(step1Bowl->parent());
  // All three ingredients are in, so the spoon comes, and its strokes lead to FinishDryMix.
  co_await BringSpoon(step1Bowl, 0);
}

Routine GameViewController::FinishDryMix(Tool tool) {
  MixPartical->object()->SetActive(false);
  step1Bowl->child(3)->SetActive(false);
  step1Bowl->child(4)->SetActive(false);
  DoneFlourish();
  // A further stroke would start this ending again, so the spoon is locked first. It stays locked
  // until BringSpoon slides it in for the third bowl.
  Lock(tool);
  SendBack(tool);
  SlideOff(mixScoop);
  co_await tween::LocalMove(step1Bowl, {7, 0, -0.1f}, 1).Delayed(1);

  // Set once the first bowl is gone, so that strokes from now on go to the second one.
  mixNum = 1;
  tool->dragingToolSound = resources::LoadSound("Vo/stir_spoon");
  Play("Vo/bag_in");
  co_await tween::LocalMove(step2Bowl, {0, 0, -0.1f}, 1).Delayed(1).Eased(Ease::OutBack);
  co_await Pulse(step2Bowl);
  Play("Vo/movein");
  // The whole group jumps, but the lock is on the first piece, since that is what a child could
  // grab on the way.
  co_await Arrive(butter, tween::Jump(butter->parent(), {0, 0, 0}, 1, 3, 1));
  Play("Vo/5");
  HandTip(butter, step2Bowl);
}

}  // namespace quillomar::Level1
