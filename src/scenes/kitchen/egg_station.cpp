/*
 * Builds the egg bowl, two eggs, the vanilla bottle and what they turn into in the bowl. The
 * hidden results are made first, since each is the target of its own ingredient: an egg or the
 * bottle reacts to its landing and to no other. Hits go to the view, and the bottle adds a trickle
 * of its own. The target returned is a separate one on the bowl, for stirring.
 */
#include "engine/io/resources.h"
#include "scenes/kitchen/stations.h"
#include "scenes/kitchen/utensils.h"

namespace quillomar::Level1 {
namespace {

/// What an ingredient becomes in the bowl, which is also that ingredient's target.
Ref<Collider> AddLanding(Ref<Object> bowl, std::string name, const std::string& picture, int order,
                         Vec2 position) {
  // Subtracting the position brings the target back to the middle of the bowl, however far to the
  // side the picture lies. The first egg at (-0.52, -0.04) gets an offset of (0.52, 0.04), so the
  // player need not aim at the exact spot.
  return AddBowlTarget(AddUnseen(bowl, std::move(name), Picture(picture), order, position),
                       -position);
}

Ref<CollisionTriggerTool> AddEgg(Ref<Object> group, std::string name, Ref<Collider> target) {
  const auto egg = AddItem(group, std::move(name), Picture("egg"), {kOffStage, kBackRow}, {target});
  egg->object()->Add<DisplaySpriteFrames>(std::vector{Picture("egg"), Picture("egg_cracked")});
  Stand(egg, 120, -52);
  return egg;
}

Ref<CollisionTriggerTool> AddVanilla(Ref<Object> group, Ref<Collider> target) {
  const Ref<Object> place = AddGroup(group, "VanillaPlace", {20, 50, 0});
  const auto bottle = AddItem(place, "Vanilla", Picture("vanilla"), {kOffStage, 50}, {target});
  Stand(bottle, 140, -84);
  TipOnHover(bottle, 125);

  // The emitter sits at the neck, 88 units up the bottle, and moves with it as it tips. It does
  // not loop: one play lasts 0.6 seconds, about 72 drops at a rate of 120.
  const auto trickle = AddGroup(bottle->object(), "Trickle", {0, 88, 0})->Add<Emitter>();
  trickle->style = {.sprites = {resources::LoadSprite("particles/dot")},
                    .colors = {Color::Hex(0x7d4f36)},
                    .duration = 0.6f,
                    .rate = 120,
                    .life = {0.27f, 0.27f},
                    .speed = {4.6f, 5.4f},
                    .direction = {270, 270},
                    .size = {0.14f, 0.19f},
                    .fadeIn = 0,
                    .fadeOut = 0.1f};
  trickle->sortingOrder = kPowderOrder;
  // The delay gives the bottle time to tip before anything runs out of it.
  bottle->onHoverCollisionsEvt.Bind(
      [=] { trickle->StartRoutine(After(0.28f, [=] { trickle->Play(); })); });
  return bottle;
}

}  // namespace

Ref<Collider> AddEggStation(const Kitchen& kitchen) {
  const Ref<GameViewController> view = kitchen.view;
  const Ref<Object> bowl = view->step3Bowl = AddBowl(kitchen.counter, "EggBowl", "bowl_blue");
  const auto first = AddLanding(bowl, "FirstEgg", "egg_in_bowl", kContentsOrder, {-0.52f, -0.04f});
  const auto flavour =
      AddLanding(bowl, "VanillaInBowl", "puddle_vanilla", kContentsOrder + 2, {0, -0.28f});
  const auto second =
      AddLanding(bowl, "SecondEgg", "egg_in_bowl", kContentsOrder + 1, {0.5f, -0.06f});
  view->step3EggInBowl = first->object();
  view->step3VaniliaInBowl = flavour->object();
  view->mixPic3 = AddMix(bowl, "EggMix", Picture("egg_mix"));

  const Ref<Object> group = AddGroup(AddGroup(kitchen.icons, "EggPlace"), "Eggs");
  const auto vanilla = AddVanilla(group, flavour);
  AddOrnament(group, "OpenShell", "kitchen/egg_open", {-10, -20})->color.a = 0;
  const auto firstEgg = AddEgg(group, "Egg_1", first);
  const auto secondEgg = AddEgg(group, "Egg_2", second);

  // Mind the numbering, which is crossed: the first egg is view->egg but calls HitEgg1, and the
  // second is view->egg1 but calls HitEgg.
  firstEgg->onHoverCollisionsEvt.Bind([=] { view->HitEgg1(firstEgg); });
  secondEgg->onHoverCollisionsEvt.Bind([=] { view->HitEgg(secondEgg); });
  vanilla->onHoverCollisionsEvt.Bind([=] { view->PutVanilia(vanilla); });
  view->egg = firstEgg->object();
  view->egg1 = secondEgg->object();
  view->vanilia = vanilla->object();
  return AddBowlTarget(bowl);
}

}  // namespace quillomar::Level1
