// The second bowl: three pieces of butter and a scoop of shortening, beaten with the mixer.

#include "engine/animation/emitter.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "level/kitchen/mixing.h"
#include "tools/collision_trigger_tool.h"

namespace quillomar::Level1 {

void GameViewController::PutButterIn(Tool tool) { StartRoutine(DropButter(tool)); }

Routine GameViewController::DropButter(Tool piece) {
  // Locked for good, since the piece is about to be moved by a tween and then destroyed.
  Lock(piece);
  HideHandTip();
  const Ref<Object> group = piece->object()->parent();
  Play("Vo/add_butter");
  // The count before this drop picks the spot, so the pieces fill children 0, 1 and 2 of the bowl.
  // From here on butterNum includes this piece.
  const Ref<Object> spot = piece->currentCollider()->object()->child(butterNum++);
  co_await tween::Jump(piece, spot->position(), 1, 1, 0.5f);

  tween::Fade(SpriteOf(spot), 1, 0.01f);
  // The piece outlasts the 0.01 s fade of its picture in the bowl, so there is no moment without
  // butter.
  Destroy(piece->object(), 0.02f);
  if (butterNum < 3) {
    // Gives child 2 after the first drop and child 1 after the second. The dropped piece still
    // counts among the children here, because its destruction waits 0.02 s.
    const Ref<Object> next = group->child(3 - butterNum);
    SwitchDrag(next, true);
    Unlock(next);
  } else {
    DoneFlourish();
    co_await BringShortening(group);
  }
}

Routine GameViewController::BringShortening(Ref<Object> butterGroup) {
  co_await tween::LocalMoveX(butterGroup, 400, 1);
  co_await Pulse(step2Bowl->parent());
  co_await tween::Move(step2Shortening, {0, 0, 0}, 1);

  const Ref<Object> pack = step2Shortening->child(0);
  tween::LocalMoveY(step2Shortening->child(1), -1.6f, 0.1f);
  Play("Vo/bag_in");
  co_await tween::LocalMoveX(pack, -2, 1);
  ChangeToolScale(pack);
  Play("Vo/bag_in");
  co_await SlideIn(step2Scoop, 200).Delayed(0.1f);
  HandTip(step2Scoop, pack);
}

void GameViewController::ScoopShortening(Tool tool) {
  // Locking ends the drag and the unlocking below frees the scoop again, so it flies home full and
  // can be picked up for the bowl.
  Lock(tool);
  ShowFrame(tool, 1);
  HideHandTip();
  Unlock(tool);
  SendBack(tool);
  // The scoop carries two trigger tools. The second, for the bowl, wakes now, and the first is
  // destroyed when PutShoretning is raised 0.6 s later.
  step2Scoop->GetAllInChildren<CollisionTriggerTool>().at(1)->SetEnabled(true);
  PutShoretning.Add(this, [tool] { Destroy(tool); });

  StartRoutine(DelayCallBack(0.6f, [this] {
    PutShoretning.Raise();
    // The handler refers to a tool that is now destroyed, so it must not be raised again.
    PutShoretning.RemoveAll();
    HandTip(step2Scoop, step2Bowl);
  }));
}

void GameViewController::PutShorteningInStep2(Ref<Object> tool) {
  scoop = tool->GetAll<CollisionTriggerTool>().back();
  Lock(scoop);
  DoneFlourish();
  tween::LocalMoveX(step2Shortening->child(0), 6, 1);
  HideHandTip();
  ShowFrame(scoop, 0);
  tween::Fade(SpriteOf(scoop->currentCollider()), 1, 0.01f);
  StartRoutine(BringMixer());
}

Routine GameViewController::BringMixer() {
  // The scoop has to be home before it slides off, or two tweens would move it at once.
  co_await FlyHome(scoop->object());
  SlideOff(step2Scoop).Delayed(0.5f);
  Play("Vo/whisk_in");
  RunMixer(mixMachine, false);
  Play("Vo/movein", 2);
  co_await HopIn(mixMachine);
  Play("Vo/6");
  RunMixer(mixMachine, false);
}

Routine GameViewController::FinishButterMix(Tool mixer) {
  MixPartical->object()->SetActive(false);
  BlockInput();
  DoneFlourish();
  // Sends later strokes to the third bowl in MixSometingInBolw.
  mixNum = 2;
  Lock(mixer);
  // The drag is off only while the mixer leaves. It is switched on again below because the fourth
  // mix uses the mixer too.
  SwitchDrag(mixer, false);
  SendBack(mixer);
  ChangeToolScale(step2Bowl);
  RunMixer(mixMachine, false);
  Play("Vo/bag_in", 2);
  co_await SlideOff(mixMachine, 600).Delayed(2);

  SwitchDrag(mixer, true);
  UnblockInput();
  // One second each: this bowl leaves, the next one comes in, then the egg follows.
  tween::LocalMoveX(step2Bowl, 7, 1);
  tween::LocalMoveX(step3Bowl, 0, 1).Delayed(1).OnComplete([this] { ChangeToolScale(step3Bowl); });
  co_await SlideIn(egg, 200).Delayed(2);
  Play("Vo/5");
  HandTip(egg, step3Bowl);
}

}  // namespace quillomar::Level1
