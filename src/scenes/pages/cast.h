#pragma once

#include <array>
#include <vector>

#include "scenes/common/props.h"

/// The characters that the loading screen, the home page and the map share. They are made of
/// images, for a canvas, and take no hits.
namespace quillomar {

/// An ornament that turns and grows about `pivot`, which is what stands at `position`.
Ref<Object> AddPiece(Ref<Object> parent, std::string name, const std::string& picture,
                     Vec2 position = {}, float scale = 1, Vec2 pivot = {0.5f, 0.5f});

/// One of the four cakes, from 1, blinking. The middle of its plate is the parent's origin.
Ref<Object> AddUnicornCake(Ref<Object> parent, int number, float scale);
/// A flapping pair, whose right wing is hinged at `hinge`.
Ref<Object> AddWings(Ref<Object> parent, Vec2 hinge, float scale, float period);

/// The winged cupcake.
struct Mascot {
  Ref<Object> root, wings, paperCase, ears, horn;
  /// From the bottom up.
  std::array<Ref<Object>, 3> swirls;
};
Mascot AddMascot(Ref<Object> parent, Vec2 position, float scale);

/// The game's name on a cloud of cream.
struct Logo {
  Ref<Object> root;
  std::vector<Ref<Object>> letters;
};
Logo AddLogo(Ref<Object> parent);

/// One shower of stars and hearts in the game's colours, out of a box of `area` world units.
ParticleStyle Sparkles(int count, Vec2 area);

}  // namespace quillomar
