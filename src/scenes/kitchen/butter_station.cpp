/*
 * Builds the bowl in which butter and shortening meet, along with the dish of butter, the tub and
 * the scoop. The bowl comes first because the butter's landing place is its child, and its own
 * target is returned for the mixer. Butter takes one drag per piece, while shortening takes two
 * stages with the same scoop: one trigger dips into the tub and a second one drops the load.
 * Handlers pass the tool concerned to the view, which runs the steps.
 */
#include "scenes/kitchen/stations.h"
#include "scenes/kitchen/utensils.h"

namespace quillomar::Level1 {
namespace {

void AddButter(const Kitchen& kitchen, Ref<Object> bowl) {
  const Ref<GameViewController> view = kitchen.view;
  // The three hidden pieces share one group, and the target sits on that group, so a piece dragged
  // from the dish may land anywhere on it.
  view->step2Butter = AddGroup(bowl, "ButterInBowl");
  AddUnseen(view->step2Butter, "Back", Picture("butter"), kContentsOrder, {0, 0.14f});
  AddUnseen(view->step2Butter, "Left", Picture("butter"), kContentsOrder + 1, {-0.78f, -0.02f});
  AddUnseen(view->step2Butter, "Right", Picture("butter"), kContentsOrder + 1, {0.78f, -0.02f});
  const Ref<Collider> target = AddBowlTarget(view->step2Butter);

  // The dish leaves for a local x of only 400, so its parent stands to the right.
  const Ref<Object> place = AddGroup(kitchen.icons, "ButterPlace", {100, 0, 0});
  const Ref<Object> group = AddGroup(place, "ButterGroup", {500, 0, 0});
  AddShadow(AddOrnament(group, "Dish", "kitchen/butter_dish", {107, 60})->object(), 380, -28);
  // Counting down puts the pieces at x = 7, 107 and 207, so Butter_1 is the rightmost and the last
  // child. It is the only one that can be dragged at first, and the one the view starts from.
  for (int number = 3; number >= 1; --number) {
    const auto piece = AddItem(group, "Butter_" + std::to_string(number), Picture("butter"),
                               {307 - 100 * number, 82}, {target});
    ImageOf(piece)->preserveAspect = true;
    piece->object()->sizeDelta.y = 140;
    piece->onHoverCollisionsEvt.Bind([=] { view->PutButterIn(piece); });
    SwitchDrag(piece, number == 1);
    if (number == 1) view->butter = piece->object();
  }
}

void AddShortening(const Kitchen& kitchen) {
  const Ref<GameViewController> view = kitchen.view;
  view->step2Shortening = AddGroup(kitchen.counter, "ScoopedShortening");
  const Ref<Object> tub =
      AddProp(view->step2Shortening, "Tub", Picture("shortening_tub"), kBowlOrder, {-7, 0.8f})
          ->object();
  AddShadow(tub, 2, -0.72f);
  // The level lowers the dollop to -1.6, which is a little below where it is to be seen.
  const auto dollop = AddUnseen(view->step2Shortening, "Dollop",
                                Picture("shortening_dollop", {0.5f, 0.27f}), kContentsOrder + 2);

  // The first stage: the scoop's tip is tested against a circle on the tub itself.
  const auto dip = AddItem(kitchen.icons, "Scoop", Picture("scoop"), {kOffStage, kBackRow},
                           {tub->Add<CircleCollider>(1.1f)});
  const Ref<Object> scoop = view->step2Scoop = dip->object();
  scoop->Add<DisplaySpriteFrames>(std::vector{Picture("scoop"), Picture("scoop_full")});
  SetTip(dip, {-42, -10});
  Stand(dip, 210, -58);
  dip->onHoverCollisionsEvt.Bind([=] { view->ScoopShortening(dip); });

  // The second stage is a separate trigger on the same scoop, aimed at the dollop's place in the
  // bowl. It starts disabled so that an empty scoop passing over the bowl drops nothing.
  const Ref<CollisionTriggerTool> drop = AddTrigger(scoop, {AddBowlTarget(dollop, {0, 0.4f})});
  drop->SetEnabled(false);
  // Both triggers test the same point, the tip set on the scoop above.
  drop->tool_default_go = dip->tool_default_go;
  drop->onHoverCollisionsEvt.Bind([=] { view->PutShorteningInStep2(scoop); });
}

}  // namespace

Ref<Collider> AddButterStation(const Kitchen& kitchen) {
  const Ref<Object> bowl = AddBowl(kitchen.counter, "ButterBowl", "bowl_purple");
  kitchen.view->step2Bowl = bowl;
  kitchen.view->mixPic2 = AddMix(bowl, "ButterMix", Picture("butter_mix"));
  AddButter(kitchen, bowl);
  AddShortening(kitchen);
  return AddBowlTarget(bowl);
}

}  // namespace quillomar::Level1
