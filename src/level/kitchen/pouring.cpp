// Bowls are poured out: the butter and the eggs into the batter bowl, each batter into its pan.

#include "engine/animation/emitter.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "level/kitchen/mixing.h"
#include "tools/collision_trigger_tool.h"

namespace quillomar::Level1 {

// The bowl's name chooses the routine. The three flour bowls share PourBatter, which finds its
// layer through layerNum and not through the name. A tool with another name pours nothing and is
// sent back after a delay.
void GameViewController::PutEggAndButterIn(Tool tool) {
  Lock(tool);
  HideHandTip();
  Play("Vo/pour_batter");

  const std::string& bowl = tool->name();
  if (bowl == "Step5BowlButter") {
    StartRoutine(PourButterMix(tool));
  } else if (bowl == "Step5BowlEgg") {
    StartRoutine(PourEggMix(tool));
  } else if (bowl == "Step5BowlFlour" || bowl == "Step5BowlFlourTwo" ||
             bowl == "Step5BowlFlourThree") {
    StartRoutine(PourBatter(tool));
  } else {
    StartRoutine(DelayCallBack(1, [tool] {
      SendBack(tool);
      DoneFlourish();
    }));
  }
}

// The three pouring routines share this and pass the stream and the side, x being 110 or -110. The
// stream starts to fade out at 0.8 seconds and is gone at 1.0, just as the wait ends and the
// caller goes on.
Routine GameViewController::Pour(Tool bowl, Ref<Object> stream, float x) {
  bowl->object()->SetLocalPosition({x, 100, 0});
  tween::Fade(SpriteOf(stream), 1, 0.2f);
  tween::Fade(SpriteOf(stream), 0, 0.2f).Delayed(0.8f);
  co_await Seconds(1);
  DoneFlourish();
}

Routine GameViewController::PourButterMix(Tool bowl) {
  // Fades in over one second, which is as long as Pour waits.
  tween::Fade(SpriteOf(Step5BowlFlour->child(4)), 1, 1);
  co_await Pour(bowl, huhu1, 110);
  ChangeToolScale(Step5BowlFlour);
  co_await FlyHome(bowl->object());
  co_await SlideOff(bowl);
  // Butter comes before egg: this routine ends by handing the drag to the egg bowl.
  SwitchDrag(Step5BowlEgg, true);
  HandTip(Step5BowlEgg, Step5BowlFlour);
}

Routine GameViewController::PourEggMix(Tool bowl) {
  tween::Fade(SpriteOf(Step5BowlFlour->child(3)), 1, 1);
  co_await Pour(bowl, huhu2, -110);
  ChangeToolScale(Step5BowlFlour);
  co_await FlyHome(bowl->object());
  // Not awaited, unlike the butter bowl's exit, so the mixer's entrance need not wait for this
  // bowl to be gone.
  SlideOff(bowl, -kOffStage);
  Play("Vo/movein", 1);
  co_await HopIn(mixMachine, 1);
  HandTip(mixMachine, Step5BowlFlour);
}

Routine GameViewController::FinishBatterMix(Tool mixer) {
  MixPartical->object()->SetActive(false);
  RunMixer(mixMachine, false);
  DoneFlourish();
  Lock(mixer);
  SendBack(mixer);
  ChangeToolScale(Step5BowlFlour);
  co_await SlideOff(mixMachine);
  ShowWaterColor();
  Play("Vo/7");
}

Routine GameViewController::PourBatter(Tool bowl) {
  HideYinYing(Step5BowlEgg);
  HideYinYing(Step5BowlButter);
  HideYinYing(Step5BowlFlour);
  tween::Fade(layer(layerNum).colouredBatter, 0, 1);
  tween::Fade(ImageOf(layer(layerNum).pan->child(0)), 1, 2);
  co_await Pour(bowl, huhu, 110);
  co_await FlyHome(bowl->object());

  Play("Vo/bag_in");
  if (layerNum != 1) Play("Vo/bag_in", 1);
  SlideOff(bowl, -kOffStage);
  co_await Seconds(1);
  // With three layers, layerNum 0 and 1 lead to the next layer, and 2 leads to the oven.
  StartRoutine(layerNum + 1 < layerCount() ? BringNextLayer() : BringOven());
}

Routine GameViewController::BringNextLayer() {
  const int next = layerNum + 1;
  co_await SlideOff(layer(layerNum).pan);
  Play("Vo/bag_in");
  if (next == 2) Play("Vo/bag_in", 1);
  co_await SlideIn(layer(next).bowl, 0);
  ShowWaterColor();
  if (next == 2) Play("Vo/again");
  // Set last, because until the new bowl is in, layer(layerNum) must still mean the layer just
  // poured, whose pan slides off above.
  layerNum = next;
}

/// The last pan makes way for the oven and comes back to be the first one in.
Routine GameViewController::BringOven() {
  const Ref<Object> pan = layer(layerNum).pan;
  if (!_oneLayer) Play("Vo/bag_in");
  if (_twoLayer) Play("Vo/bag_in", 1);
  // Awaited, because the same pan slides back in below.
  co_await SlideOff(pan);

  if (_oneLayer) Play("Vo/bag_in");
  OvenMove();
  Oven->SetActive(true);
  OvenInUI->SetActive(true);
  SwitchDrag(pan, true);
  SlideIn(pan, 0).Delayed(_oneLayer ? 0 : 0.2f);
}

}  // namespace quillomar::Level1
