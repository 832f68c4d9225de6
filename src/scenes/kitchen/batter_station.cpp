/*
 * Builds the pans, the three bowls whose batter is poured into them, the two small bowls for egg
 * and butter, and the streams that go with the pouring. Objects are linked by colliders: a pan is
 * tested against the rack, a batter bowl against its own pan, and a small bowl against the first
 * batter bowl. Targets must therefore exist before the tools that seek them, so pans come first,
 * then batter bowls, then small bowls. The oven must also be in the view already, because the
 * pans' doubles hang on it. The colliders returned are the batter bowls' stirring targets, in bowl
 * order.
 */
#include "engine/io/resources.h"
#include "scenes/kitchen/pan_double.h"
#include "scenes/kitchen/stations.h"
#include "scenes/kitchen/utensils.h"

namespace quillomar::Level1 {
namespace {

// The sign gives the side to tip towards: the butter bowl on the right gets 50, the egg bowl on
// the left -50.
constexpr float kPouringTilt = 50;
constexpr float kPanY = -290;
/// The level holds a bowl that pours at (110, 100) in its parent; this lowers it to the pan.
constexpr float kPouringPlaceY = -124;

// Needs kitchen.view->Oven to be set and its body to be the oven's first child, since the pan's
// double is attached there. Dragging starts switched off, so the pan stays put until other code
// switches it on.
Ref<Object> AddPan(const Kitchen& kitchen, Ref<Object> parent, std::string name,
                   Ref<Collider> rack) {
  const auto tool =
      AddItem(parent, std::move(name), Picture("pan", {0.5f, 0.702f}), {kOffStage, kPanY}, {rack});
  tool->onHoverCollisionsEvt.Bind([tool, view = kitchen.view] { view->PutCakePanIn(tool); });
  SwitchDrag(tool, false);

  const Ref<Object> pan = tool->object();
  // Batter is added ahead of the pan's other ornaments because PanDouble copies the sprite of the
  // pan's child 0 as its filling. Something inserted before it would show up in the oven instead.
  const Ref<Image> batter = AddOrnament(pan, "Batter", "kitchen/pan_batter_0");
  batter->color.a = 0;
  batter->object()->Add<DisplaySpriteFrames>(Colours("pan_batter", 0));
  Stand(tool, 340, -88);
  // The sprite is null because the frames added below supply the picture. It has to sort over the
  // icons, as the pan it covers is an icon itself.
  AddUnseen(pan, "Baked", nullptr, kOverIconsOrder, {0, 18})
      ->object()
      ->Add<DisplaySpriteFrames>(Colours("pan_cake", 0));

  const Ref<Emitter> steam = AddGroup(pan, "Steam", {0, 50, 0})->Add<Emitter>();
  steam->style = {.sprites = {resources::LoadSprite("particles/puff")},
                  .colors = {kWhite.WithAlpha(0.55f)},
                  .loops = true,
                  .rate = 3,
                  .area = {1.4f, 0.1f},
                  .life = {1, 1.4f},
                  .speed = {0.3f, 0.5f},
                  .direction = {80, 100},
                  .size = {0.25f, 0.4f},
                  .endSize = 1.8f,
                  .fadeIn = 0.3f,
                  .fadeOut = 0.6f};
  steam->sortingOrder = kOverIconsOrder + 1;
  steam->playOnEnable = true;
  // The emitter plays when enabled, so activating this object is what starts the steam. It loops,
  // and goes on until the object is put away again.
  steam->object()->SetActive(false);

  // The batter bowls fetch the pan's collider as their pouring target, so it must be in place
  // before any bowl is built.
  pan->Add<BoxCollider>(Vec2(380, 220))->offset = {0, -20};
  const Ref<Object> oven = kitchen.view->Oven;
  // The double lives on the oven rather than on the pan, because it has to show just when the pan
  // is inactive, and a child of the pan would vanish with it.
  AddGroup(oven->child(0), "PanDouble")->Add<PanDouble>(pan, oven);
  return pan;
}

// Shared by the batter bowls and the small ones, so a hit by any of them reaches
// PutEggAndButterIn, which gets the bowl itself to tell them apart. Like the pans, these bowls
// cannot be dragged at first.
Ref<CollisionTriggerTool> AddPouringBowl(const Kitchen& kitchen, Ref<Object> parent,
                                         std::string name, const std::string& picture,
                                         Vec2 position, Ref<Collider> target, float tilt) {
  const auto bowl =
      AddItem(parent, std::move(name), Picture(picture, kBowlPivot), position, {target});
  bowl->onHoverCollisionsEvt.Bind([bowl, view = kitchen.view] { view->PutEggAndButterIn(bowl); });
  TipOnHover(bowl, tilt);
  SwitchDrag(bowl, false);
  return bowl;
}

/// The butter bowl waits to the right, which is `side` 1, and the egg bowl to the left, -1.
Ref<Object> AddSmallBowl(const Kitchen& kitchen, std::string name, const std::string& picture,
                         const std::string& mix, float side, Ref<Collider> target) {
  // The side mirrors both the start and the tilt: 1 gives x = kOffStage and a tilt of 50, -1 gives
  // x = -kOffStage and a tilt of -50.
  const auto bowl = AddPouringBowl(kitchen, kitchen.icons, std::move(name), picture,
                                   {side * kOffStage, kBackRow + 20}, target, side * kPouringTilt);
  bowl->object()->localScale = Vec3(0.55f);
  bowl->dragHideTip = AddShadow(bowl->object(), 360, -172);
  const Ref<Image> contents = AddOrnament(bowl->object(), "Mix", "kitchen/" + mix);
  // A further handler on the event that AddPouringBowl has already bound. The quadratic ease makes
  // the contents thin out slowly at first and quickly at the end.
  bowl->onHoverCollisionsEvt.Bind([=] { tween::Fade(contents, 0, 1).Eased(Ease::InQuad); });
  return bowl->object();
}

/// Its contents are sprites, so it is drawn as a sprite beneath them and its icon only takes hits.
void DrawAsSprite(Ref<CollisionTriggerTool> bowl) {
  // Only the alpha goes. The image keeps its sprite, which the prop below borrows, and the object
  // stays active as the parent of the contents.
  ImageOf(bowl)->color.a = 0;
  AddProp(bowl->object(), "Bowl", ImageOf(bowl)->sprite, kBowlOrder);
}

// The mix has no sprite of its own, since its frames supply one. It sorts above the plain batter
// and the egg and butter puddles, so once shown it covers them.
Ref<DisplaySpriteFrames> AddColouredBatter(Ref<Object> bowl, int firstColour) {
  return AddMix(bowl, "ColouredBatter", nullptr, kContentsOrder + 4)
      ->object()
      ->Add<DisplaySpriteFrames>(Colours("batter", firstColour));
}

Ref<Object> AddStream(const Kitchen& kitchen, std::string name, SpritePtr sprite, Vec2 position) {
  const auto stream =
      AddUnseen(kitchen.counter, std::move(name), sprite, kOverIconsOrder, position);
  // A stream left of the centre is mirrored. Of the three made below, that is the egg's, at x =
  // -0.3.
  stream->flipX = position.x < 0;
  return stream->object();
}

}  // namespace

// The result holds one target per batter bowl, first bowl first. AddKitchen gives the front one to
// the mixer and the whole list to the colour spoon, so the order must stay.
Colliders AddBatterStation(const Kitchen& kitchen, Ref<Collider> rack) {
  const Ref<GameViewController> view = kitchen.view;
  // A bowl steps aside to a local y of 0, which is the back row.
  const Ref<Object> bowls = AddGroup(kitchen.icons, "BatterBowls", {0, kBackRow, 0});
  const Ref<Object> pans = AddGroup(kitchen.icons, "Pans");
  const Ref<Object> pouringPlace = AddGroup(kitchen.icons, "PouringPlace", {0, kPouringPlaceY, 0});
  view->step5CakePan = AddPan(kitchen, pans, "Pan_1", rack);
  view->step5CakePanTwo = AddPan(kitchen, pans, "Pan_2", rack);
  view->step5CakePanThree = AddPan(kitchen, pans, "Pan_3", rack);
  // Taken from the first pan alone. That pan has two sets of frames, Batter's and then Baked's, so
  // reordering its children could change which one this search finds.
  view->bakeColor = view->step5CakePan->GetInChildren<DisplaySpriteFrames>();

  Colliders targets;
  const auto addBatterBowl = [&](std::string name, const std::string& picture, Ref<Object> pan) {
    // The place is in world units and the icons use 100 units to one of those. The group already
    // stands at kBackRow, so that is subtracted: the two add up to kBowlPlace.y * 100, level with
    // the bowls on the counter.
    const auto bowl = AddPouringBowl(kitchen, bowls, std::move(name), picture,
                                     {kOffStage, kBowlPlace.y * 100 - kBackRow},
                                     pan->Get<Collider>(), kPouringTilt);
    // During a drag the bowl hangs from this lowered node instead of its own group. The level's
    // (110, 100) then comes to y = 100 - 124 = -24 among the icons, above the pan at -290.
    bowl->drager()->dragingParentNode = pouringPlace;
    targets.push_back(AddBowlTarget(bowl));
    return bowl;
  };
  // The later bowls start with finished batter, so they have no dry mix and no puddles. Their
  // children also come in another order than the first bowl's: the coloured batter precedes the
  // plain one here and follows it there.
  const auto addLaterBowl = [&](std::string name, const std::string& picture, Ref<Object> pan) {
    const auto bowl = addBatterBowl(std::move(name), picture, pan);
    AddColouredBatter(bowl->object(), 0);
    DrawAsSprite(bowl);
    AddProp(bowl->object(), "Batter", Picture("batter_0"), kContentsOrder);
    Stand(bowl, 360, -172);
    return bowl->object();
  };

  const auto first = addBatterBowl("Step5BowlFlour", "bowl_mint", view->step5CakePan);
  const Ref<Object> bowl = view->Step5BowlFlour = first->object();
  AddProp(bowl, "DryMix", Picture("dry_mix"), kContentsOrder);
  AddMix(bowl, "Batter", Picture("batter_0"));
  view->bowlColor = AddColouredBatter(bowl, 1);
  // The puddles lie on the side their bowl pours from, egg at -48 and butter at 48. They are
  // children of an icon, so these are canvas units.
  AddUnseen(bowl, "EggMix", Picture("puddle_egg"), kContentsOrder + 2, {-48, -8});
  AddUnseen(bowl, "ButterMix", Picture("puddle_butter"), kContentsOrder + 1, {48, -4});
  DrawAsSprite(first);
  first->dragHideTip = AddShadow(bowl, 360, -172);

  view->Step5BowlTwo = addLaterBowl("Step5BowlFlourTwo", "bowl_purple", view->step5CakePanTwo);
  view->Step5BowlThree = addLaterBowl("Step5BowlFlourThree", "bowl_blue", view->step5CakePanThree);
  // Both small bowls aim at the first batter bowl, whose target is at the front because
  // addBatterBowl ran for it first.
  view->Step5BowlButter =
      AddSmallBowl(kitchen, "Step5BowlButter", "bowl_purple", "butter_mix", 1, targets.front());
  view->Step5BowlEgg =
      AddSmallBowl(kitchen, "Step5BowlEgg", "bowl_blue", "egg_mix", -1, targets.front());

  // The batter runs from a bowl held over a pan, hence the lower start at -1.95 against -0.45 for
  // the other two. It alone changes colour, so it takes frames instead of a fixed sprite.
  view->huhu = AddStream(kitchen, "BatterStream", nullptr, {0.26f, -1.95f});
  view->huhu->Add<DisplaySpriteFrames>(Colours("stream", 1));
  view->huhu1 = AddStream(kitchen, "ButterStream", Picture("stream_butter"), {0.3f, -0.45f});
  view->huhu2 = AddStream(kitchen, "EggStream", Picture("stream_egg"), {-0.3f, -0.45f});
  return targets;
}

}  // namespace quillomar::Level1
