// Each layer's batter gets a drop from one of the colour bottles, which is then stirred in.

#include "engine/animation/emitter.h"
#include "engine/io/resources.h"
#include "engine/ui/button.h"
#include "game_ui/display/change_skin.h"
#include "game_ui/display/display_sprite_frames.h"
#include "interaction/ui_drag.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "tools/collision_trigger_tool.h"

namespace quillomar::Level1 {

// A bottle returns to where it was pressed, so it takes no press while it slides.

void GameViewController::ShowWaterColor() {
  for (int i = 0; i < waterColor->childCount(); ++i) {
    const Ref<Object> bottle = waterColor->child(i);
    // Spaces the bottles 130 apart, each taking 0.3 s longer than the one before: bottle 0 stops
    // at -370 after 0.3 s, bottle 3 at 20 after 1.2 s.
    tween::LocalMoveX(bottle, -370 + 130.f * i, 0.3f * (i + 1))
        .Eased(Ease::Linear)
        .OnComplete([bottle] {
          Play("Vo/bag_in");
          bottle->Get<Button>()->SetEnabled(true);
        });
  }
}

void GameViewController::HideWaterColor() {
  const int count = waterColor->childCount();
  for (int i = 0; i < count; ++i) {
    const Ref<Object> bottle = waterColor->child(count - 1 - i);
    bottle->Get<Button>()->SetEnabled(false);
    // The last bottle leaves first, and delay and duration always add up to count * 0.1. With five
    // bottles the last starts at once and takes 0.5 s, the first starts at 0.4 s and takes 0.1 s,
    // so they all arrive together.
    tween::LocalMoveX(bottle, -510, (count - i) * 0.1f).Delayed(i * 0.1f).Eased(Ease::Linear);
  }
  Play("Vo/8", 1.8f);
}

void GameViewController::ChangeBakeColorAndBowlColor(Ref<Object> go) {
  SetLayerColour(NumberInName(go->name));
  StartRoutine(DripColour(go));
}

void GameViewController::SetLayerColour(int colour) {
  // Pictures that are never plain have no frame for colour 0.
  for (const auto& picture : {littleWater, huhu, colorInBowl->child(0), colorInBowl->child(1)}) {
    // Colour 1 is therefore frame 0 here, while pictures with a plain frame use the colour number
    // itself.
    ShowFrame(picture, colour - 1);
  }

  const Layer current = layer(layerNum);
  const auto inPan = current.pan->GetAllInChildren<DisplaySpriteFrames>();
  // The bottom layer has its own pictures for pan and bowl, and its bowl picture is one without a
  // plain frame. The other layers find theirs inside their own pan and bowl.
  if (layerNum == 0) {
    bakeColor->displayIndex = colour;
    bowlColor->displayIndex = colour - 1;
  } else {
    inPan.at(0)->displayIndex = colour;
    current.bowl->GetInChildren<DisplaySpriteFrames>()->displayIndex = colour;
  }
  inPan.at(1)->displayIndex = colour;
  // The cakes of the later scenes are coloured now, each layer at its own index.
  ShowFrame(cake->child(layerNum), colour);
  ShowFrame(cakeOnTable->child(layerNum), colour);
}

Routine GameViewController::DripColour(Ref<Object> bottle) {
  // Holds until the bottle is back, so no second bottle can start while the drop and the bottle
  // are moving.
  BlockInput();
  waterScoop->Get<CollisionTriggerTool>()->dragingToolSound = resources::LoadSound("Vo/stir_spoon");
  bottle->child(0)->SetActive(false);
  // Read before any move and in world space, so the way back uses Move although the way out uses
  // LocalMove.
  const Vec3 home = bottle->position();
  tween::LocalMove(bottle, {31, -5, 0}, 0.5f);
  co_await tween::LocalRotate(bottle, {0, 0, 135}, 0.5f);

  const Ref<SpriteRenderer> drop = SpriteOf(littleWater);
  tween::Fade(drop, 1, 0.01f);
  Play("Vo/add_color");
  tween::LocalMoveY(littleWater, -1.2f, 0.5f);
  co_await tween::Fade(drop, 0, 0.8f);

  tween::LocalRotate(bottle, {0, 0, 0}, 0.5f);
  // The drop has faded out by now and rises unseen, ready for the next bottle.
  tween::LocalMoveY(littleWater, -0.53f, 0.5f);
  tween::Fade(SpriteOf(colorInBowl->child(0)), 1, 0.5f);
  co_await tween::Move(bottle, home, 0.5f);

  UnblockInput();
  bottle->child(0)->SetActive(true);
  // After a change of mind the spoon is here already.
  if (waterScoop->Get<UIDrag>()->enabled()) co_return;
  co_await SlideIn(waterScoop, 0);
  // The enabled drag is also the sign, tested above, that the spoon is here. FinishColouring
  // switches it off, so the next layer brings the spoon in again.
  SwitchDrag(waterScoop, true);
}

void GameViewController::WaterScoop123(Tool tool) {
  MixPartical->object()->SetActive(true);
  // Stirring has two stages: only when the first has ended does a stroke work on the batter, and
  // only the end of that finishes the layer. The lambdas hold references to this call's locals, so
  // they must run before it returns.
  ChangeMixPic1(SpriteOf(colorInBowl->child(1)), [&] {
    const Layer current = layer(layerNum);
    ChangeMixPic(current.plainBatter, current.colouredBatter,
                 [&] { StartRoutine(FinishColouring(tool)); });
  });
}

Routine GameViewController::FinishColouring(Tool tool) {
  HideWaterColor();
  Lock(tool);
  BlockInput();
  // Input comes back by itself after a second, while the rest of the routine goes on.
  UnblockInput(1);
  SendBack(tool);
  SwitchDrag(tool, false);
  SlideOff(tool);
  Praise(0.8f);

  const Layer current = layer(layerNum);
  // Both colour pictures are shared by the layers, so they are cleared before the next one.
  tween::Fade(SpriteOf(colorInBowl->child(0)), 0, 0.01f);
  tween::Fade(SpriteOf(colorInBowl->child(1)), 0, 0.01f);
  Play("Vo/bag_in", 0.6f);
  tween::LocalMove(current.bowl, {190, 0, 0}, 0.5f).Delayed(0.6f);
  co_await tween::Scale(current.bowl, 0.6f, 0.5f).Delayed(0.6f);

  if (layerNum == 1) tween::LocalMoveY(colorInBowl, -0.2f, 0.01f);
  Play("Vo/bag_in");
  SlideIn(current.pan, 0);
  // The bowl can be picked up only once it has moved aside and shrunk, as both tweens end at 1.1
  // s.
  SwitchDrag(current.bowl, true);
}

}  // namespace quillomar::Level1
