/*
 * Builds the bowl for the dry mix, its heaps, the sieve, and the bags of flour, sugar and
 * shortening that are poured into it. A bag that reaches the bowl's target calls the view, and its
 * stream waits under an inactive group until that group is activated. Streams stay on the counter
 * among the sprites and follow a mouth point on the bag, which is an icon. The heaps are made
 * before the bags, because the shortening's heap is a child of the sugar's. The target returned
 * serves the spoon as well.
 */
#include "engine/io/resources.h"
#include "scenes/kitchen/follower.h"
#include "scenes/kitchen/stations.h"
#include "scenes/kitchen/utensils.h"

namespace quillomar::Level1 {
namespace {

/// Grains that fall from the object for `length` world units.
ParticleStyle Grains(SpritePtr grain, float length, float width, Spread size, float rate) {
  // Life is derived from length, so the fastest grains fade out right at the end of the stream.
  // For a length of 1.2 they live 1.2 / 3.5 = 0.34 seconds, and the slowest, at 0.8 of the speed,
  // cover 0.96.
  constexpr float kSpeed = 3.5f;
  return {.sprites = {std::move(grain)},
          .loops = true,
          .rate = rate,
          .area = {width, 0.1f},
          .life = {length / kSpeed, length / kSpeed},
          .speed = {kSpeed * 0.8f, kSpeed},
          .direction = {262, 278},
          .spin = {-180, 180},
          .size = size,
          .fadeOut = 0.15f};
}

/// A stream of `size`, in world units, that hangs from `mouth`.
Ref<SpriteRenderer> AddStream(Ref<Object> pour, Ref<Object> mouth, Vec2 size, int order,
                              ParticleStyle grains) {
  const Ref<Object> spout = AddGroup(pour, "Spout");
  // The spout is a child of the pour, not of the bag, so it appears with the pour and stays
  // upright while the bag tips. Follower also moves it as soon as it is enabled, so the stream
  // does not flash up at an old place.
  spout->Add<Follower>(mouth);
  const auto stream = AddProp(spout, "Stream", Picture("powder_stream", {0.5f, 1}), order);
  // The divisor is the size the picture is taken to have at scale 1. A stream of 0.6 by 1.45 is
  // thus scaled by 0.83 and 0.725, and with the pivot at the top edge it stretches downwards from
  // the mouth.
  stream->object()->localScale = {size / Vec2(0.72f, 2), 1};

  const Ref<Emitter> emitter = spout->Add<Emitter>(std::move(grains));
  emitter->sortingOrder = order;
  emitter->playOnEnable = true;
  return stream;
}

// Made inactive before anything is added to it, so the emitters beneath, which play when enabled,
// wait until the pour is activated.
Ref<Object> AddPour(const Kitchen& kitchen, std::string name) {
  const Ref<Object> pour = AddGroup(kitchen.counter, std::move(name));
  pour->SetActive(false);
  return pour;
}

Ref<Object> AddHeap(Ref<Object> parent, std::string name, const std::string& picture, int order,
                    Vec2 position) {
  const Ref<Object> heap =
      AddProp(parent, std::move(name), Picture(picture), order, position)->object();
  // The heap starts with no width or height and shows once it is scaled up. Its children are
  // scaled along with it.
  heap->localScale = {0, 0, 1};
  return heap;
}

/// The level parks a bag at a local y of its own choosing, which `parkedY` makes up for.
Ref<CollisionTriggerTool> AddBag(const Kitchen& kitchen, const std::string& name,
                                 const std::string& picture, float parkedY, Ref<Collider> bowl) {
  // The bag's own y cancels parkedY out, so all bags stand at kBackRow + 30. Flour, parked at 160,
  // gets a place at kBackRow - 130, and sugar, parked at 100, one at kBackRow - 70.
  const auto place = AddGroup(kitchen.icons, name + "Place", {0, kBackRow + 30 - parkedY, 0});
  const auto bag = AddItem(place, name, Picture(picture), {kOffStage, parkedY}, {bowl});
  Stand(bag, 180, -98);
  return bag;
}

void AddFlour(const Kitchen& kitchen, Ref<Collider> bowl) {
  const Ref<GameViewController> view = kitchen.view;
  const auto sieve = AddProp(AddGroup(kitchen.counter, "SievePlace", {-1, -0.72f, 0}), "Sieve",
                             Picture("sieve", {0.306f, 0.677f}), kSieveOrder);
  sieve->flipX = true;
  view->step1Sifter = sieve->object();

  const auto bag = AddBag(kitchen, "Flour", "flour_bag", 160, bowl);
  bag->object()->Add<DisplaySpriteFrames>(
      std::vector{Picture("flour_bag"), Picture("flour_bag_pouring")});
  bag->onHoverCollisionsEvt.Bind([=] { view->PutFlourIn(bag); });
  view->step1Flour = bag->object();

  const SpritePtr dot = resources::LoadSprite("particles/dot");
  const Ref<Object> pour = view->step1PourFlour = AddPour(kitchen, "FlourPour");
  // The mouth is a child of the bag, so it swings round as the bag tips and takes the stream's
  // start with it.
  AddStream(pour, AddGroup(bag->object(), "Mouth", {-92, -52, 0}), {0.6f, 1.45f}, kPowderOrder,
            Grains(dot, 1.2f, 0.3f, {0.06f, 0.13f}, 30));
  // A second stream under the same pour, hung from the sieve, so flour leaves the bag and the mesh
  // together.
  const auto dust = AddStream(pour, AddGroup(sieve->object(), "Mesh", {0, -0.2f, 0}), {1.5f, 1.5f},
                              kDustOrder, Grains(dot, 1.4f, 1.2f, {0.05f, 0.11f}, 70));
  dust->color.a = 0.7f;
  // Added to the spout, which is the dust's parent, so it shows only while flour pours. The mesh
  // lies 0.2 below the sieve's pivot, which puts this flour 0.06 above it.
  AddProp(dust->object()->parent(), "FlourInSieve", Picture("flour_in_sieve"), kPowderOrder,
          {0, 0.26f});
}

void AddSugar(const Kitchen& kitchen, Ref<Collider> bowl) {
  const Ref<GameViewController> view = kitchen.view;
  const auto bag = AddBag(kitchen, "Sugar", "sugar_bag", 100, bowl);
  bag->onHoverCollisionsEvt.Bind([=] { view->PutSugarIn(bag); });
  view->step1Sugar = bag->object();

  view->step1PourFlour1 = AddPour(kitchen, "SugarPour");
  ParticleStyle crystals =
      Grains(resources::LoadSprite("particles/sparkle"), 1.7f, 0.4f, {0.12f, 0.24f}, 40);
  crystals.colors = {kWhite, Color::Hex(0xff9fc0), Color::Hex(0x9fdcf7)};
  AddStream(view->step1PourFlour1, AddGroup(bag->object(), "Mouth", {-4, 84, 0}), {0.66f, 1.9f},
            kPowderOrder, crystals)
      ->color = Color::Hex(0xfff4fa);
}

// Must run after view->step1SugarInBowl is set. The heap's size is multiplied by the sugar's, so
// it cannot be seen while the sugar's scale is still 0.
void AddShortening(const Kitchen& kitchen, Ref<Collider> bowl) {
  const Ref<GameViewController> view = kitchen.view;
  // It belongs to the sugar, so that it goes with it when the mix is done.
  const Ref<Object> heap = AddHeap(view->step1SugarInBowl, "ShorteningInBowl", "shortening_dollop",
                                   kContentsOrder + 2, {-0.62f, -0.14f});

  const auto pack = AddBag(kitchen, "Shortening", "shortening_pack", 100, bowl);
  pack->object()->Add<DisplaySpriteFrames>(
      std::vector{Picture("shortening_pack"), Picture("shortening_pack_pouring")});
  // The heap waits 0.6 seconds for the stream to reach the bowl, then grows for 4.5, so it is full
  // 5.1 seconds after the hit. The pack shows its pouring frame until the tool's end event sets it
  // back.
  pack->onHoverCollisionsEvt.Bind([=] {
    view->PutShorteningIn(pack);
    ShowFrame(pack, 1);
    tween::Scale(heap, 0.9f, 4.5f).Delayed(0.6f);
  });
  pack->onToolEnd.Bind([=] { ShowFrame(pack, 0); });
  view->step1Shortening = pack->object();

  view->step1PourFlour2 = AddPour(kitchen, "ShorteningPour");
  AddStream(view->step1PourFlour2, AddGroup(pack->object(), "Mouth", {-90, -48, 0}), {0.5f, 2},
            kPowderOrder, Grains(Picture("shortening_dollop"), 1.9f, 0.15f, {0.3f, 0.45f}, 9))
      ->color = Color::Hex(0xfff8e4);
}

}  // namespace

Ref<Collider> AddDryStation(const Kitchen& kitchen) {
  const Ref<GameViewController> view = kitchen.view;
  const Ref<Object> bowl = view->step1Bowl = AddBowl(kitchen.counter, "DryBowl", "bowl_mint");
  // The target has an object of its own under the bowl. The three bags and the spoon all test
  // against this one collider.
  const Ref<Collider> target = AddBowlTarget(AddGroup(bowl, "Target"));
  view->mixPic1 = AddMix(bowl, "DryMix", Picture("dry_mix"));
  view->step1FlourInBowl = AddHeap(bowl, "FlourInBowl", "flour_heap", kContentsOrder, {0, -0.3f});
  view->step1SugarInBowl =
      AddHeap(bowl, "SugarInBowl", "sugar_heap", kContentsOrder + 1, {0.45f, -0.25f});

  AddFlour(kitchen, target);
  AddSugar(kitchen, target);
  AddShortening(kitchen, target);
  return target;
}

}  // namespace quillomar::Level1
