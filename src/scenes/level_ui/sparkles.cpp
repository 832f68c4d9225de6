/*
 * Describes the level's particle effects and makes their emitters. Each style function fills in
 * one ParticleStyle, and the fields it leaves out keep their defaults. AddPageParticles puts three
 * emitters into the scene, while the two Build functions return the root of a new one at each
 * call.
 */
#include "scenes/level_ui/sparkles.h"

#include "engine/io/resources.h"
#include "scenes/common/props.h"

namespace quillomar {
namespace {

/// Stronger than the scenery's pastels, so that they show against it.
const std::vector<Color> kPartyColors = {Color::Hex(0xff6fa5), Color::Hex(0xffc933),
                                         Color::Hex(0x4fd1a1), Color::Hex(0x55bdf5),
                                         Color::Hex(0xa67cf0), kWhite};
const std::vector<Color> kGolds = {Color::Hex(0xffc933), Color::Hex(0xffe27a), kWhite};

// A name given twice takes two places in the list, so where shapes are picked evenly it comes up
// twice as often.
std::vector<SpritePtr> Shapes(std::initializer_list<const char*> names) {
  std::vector<SpritePtr> sprites;
  for (const char* name : names) {
    sprites.push_back(resources::LoadSprite(std::string("particles/") + name));
  }
  return sprites;
}

// A steady fall rather than a burst: 70 a second for 1.5 seconds is about 105 pieces. The
// directions lie 20 degrees either side of 270, straight down.
ParticleStyle ConfettiShower() {
  return {.sprites = Shapes({"confetti", "confetti", "star", "heart"}),
          .colors = kPartyColors,
          .duration = 1.5f,
          .rate = 70,
          .area = {7.2f, 0.2f},
          .life = {2, 2.6f},
          .speed = {2.5f, 5},
          .direction = {250, 290},
          .spin = {-240, 240},
          .size = {0.22f, 0.4f},
          .gravity = {0, -1.5f}};
}

// All 48 pieces come in one burst. The drag soon slows even those that start at 11, and gravity
// then takes them down.
ParticleStyle Firework() {
  return {.sprites = Shapes({"star", "star", "heart", "sparkle"}),
          .colors = kPartyColors,
          .duration = 0.3f,
          .burst = 48,
          .area = {1, 1},
          .life = {1, 1.6f},
          .speed = {3, 11},
          .spin = {-160, 160},
          .size = {0.3f, 0.6f},
          .endSize = 0.6f,
          .gravity = {0, -2},
          .drag = 1.8f};
}

// Shared by the golden "tool_small" and the white star burst, so a change to its motion shows in
// both.
ParticleStyle Twinkle(std::vector<SpritePtr> sprites, std::vector<Color> colors) {
  return {.sprites = std::move(sprites),
          .colors = std::move(colors),
          .duration = 1,
          .burst = 14,
          .area = {0.3f, 0.3f},
          .life = {0.5f, 0.9f},
          .speed = {1.8f, 4},
          .spin = {-120, 120},
          .size = {0.24f, 0.46f},
          .endSize = 0.4f,
          .drag = 2.5f};
}

// Thrown upwards, within 70 degrees of vertical, and quickly pulled back: a crumb going straight
// up at 3 stops after 0.3 seconds and falls for the rest of its life.
ParticleStyle Crumbs() {
  return {.sprites = Shapes({"crumb"}),
          .colors = {Color::Hex(0xf2c078), Color::Hex(0xd9974a), Color::Hex(0xffe3b0)},
          .duration = 0.1f,
          .burst = 14,
          .area = {0.5f, 0.3f},
          .life = {0.5f, 0.8f},
          .speed = {1, 3},
          .direction = {20, 160},
          .spin = {-300, 300},
          .size = {0.12f, 0.24f},
          .gravity = {0, -10}};
}

}  // namespace

void AddPageParticles() {
  // Starts as a wide, flat strip high above the middle, so that the confetti falls through the
  // view.
  AddEmitter({}, "leveldone", ConfettiShower(), {0, 5.8f, 0});
  AddEmitter({}, "tooldone_fullscreen", Firework());
  AddEmitter({}, "tool_small", Twinkle(Shapes({"sparkle", "star"}), kGolds));
}

Ref<Object> BuildStarBurst() {
  const ParticleStyle stars = Twinkle({resources::LoadSprite("ui/star")}, {kWhite});
  return AddEmitter({}, "UGUIStar", stars)->object();
}

Ref<Object> BuildCrumbs() { return AddEmitter({}, "EatParticle", Crumbs())->object(); }

}  // namespace quillomar
