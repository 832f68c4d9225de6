#pragma once

#include "engine/physics/collider.h"
#include "level/game_view_controller.h"

/// The parts of the kitchen, in the order of play. The steps reach many children by index, so the
/// order in which children are added matters throughout.
namespace quillomar::Level1 {

struct Kitchen {
  Ref<GameViewController> view;
  /// The parents of the sprites, in world units, and of the icons, in canvas units.
  Ref<Object> counter, icons;
};

// These return the bowls that can be stirred, and the rack that takes the pans.
Ref<Collider> AddDryStation(const Kitchen& kitchen);
Ref<Collider> AddButterStation(const Kitchen& kitchen);
Ref<Collider> AddEggStation(const Kitchen& kitchen);
Colliders AddBatterStation(const Kitchen& kitchen, Ref<Collider> rack);
Ref<Collider> AddOven(const Kitchen& kitchen);
void AddColours(const Kitchen& kitchen);

void AddSplashes(const Kitchen& kitchen);
void AddSpoon(const Kitchen& kitchen, Colliders bowls);
void AddMixer(const Kitchen& kitchen, Colliders bowls);
void AddColourSpoon(const Kitchen& kitchen, Colliders bowls);

}  // namespace quillomar::Level1
