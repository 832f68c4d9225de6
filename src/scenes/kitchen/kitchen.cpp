#include "scenes/kitchen/kitchen.h"

#include "engine/ui/canvas.h"
#include "scenes/kitchen/stations.h"
#include "scenes/kitchen/utensils.h"

namespace quillomar::Level1 {

void AddKitchen(Ref<Object> canvas, Ref<GameViewController> view) {
  // The icons have a canvas of their own among the sprites, so that a stream can run in front of a
  // pan and the oven's door close over it, all beneath the level's UI.
  const Ref<Canvas> icons = AddStretched(canvas, "KitchenIcons")->Add<Canvas>();
  icons->sortingLayer = "Default";
  icons->sortingOrder = kIconOrder;
  const Kitchen kitchen{view, AddGroup(view->object(), "Kitchen"), icons->object()};

  const Ref<Collider> dryBowl = AddDryStation(kitchen);
  const Ref<Collider> butterBowl = AddButterStation(kitchen);
  const Ref<Collider> eggBowl = AddEggStation(kitchen);
  const Ref<Collider> rack = AddOven(kitchen);
  const Colliders batterBowls = AddBatterStation(kitchen, rack);
  AddColours(kitchen);

  AddSplashes(kitchen);
  AddSpoon(kitchen, {dryBowl, eggBowl});
  AddMixer(kitchen, {butterBowl, batterBowls.front()});
  AddColourSpoon(kitchen, batterBowls);
}

}  // namespace quillomar::Level1
