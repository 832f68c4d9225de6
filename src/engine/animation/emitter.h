#pragma once

#include <random>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace quillomar {

/// A number drawn afresh for each particle.
struct Spread {
  float min = 0, max = 0;
};

/// How an effect looks. Lengths are world units whatever the object's scale, and angles degrees.
struct ParticleStyle {
  /// Each particle takes one of each at random.
  std::vector<SpritePtr> sprites = {};
  std::vector<Color> colors = {kWhite};

  /// For how long it emits, and whether it then starts over.
  float duration = 1;
  bool loops = false;
  /// Particles at the start of each round, and particles a second during it.
  int burst = 0;
  float rate = 0;

  /// The box around the object in which particles are born.
  Vec2 area{0, 0};
  Spread life{1, 1};
  Spread speed{1, 1};
  /// 0 is to the right and 90 up.
  Spread direction{0, 360};
  Spread spin{0, 0};
  Spread size{0.3f, 0.3f};
  /// The size at the end of a life, as a share of that at birth.
  float endSize = 1;
  Vec2 gravity{0, 0};
  /// The share of its speed that a particle loses in a second.
  float drag = 0;
  /// The shares of a life spent fading in and fading out.
  float fadeIn = 0.1f;
  float fadeOut = 0.4f;
};

/// The one player of every particle effect. Particles stay where they were born when the object
/// moves on, and all vanish when it is deactivated.
class Emitter : public Renderer {
 public:
  explicit Emitter(ParticleStyle style = {}) : style(std::move(style)) {}

  ParticleStyle style;
  /// Plays each time its object becomes active.
  bool playOnEnable = false;

  /// Starts a round, unless the object is inactive; particles already in the air fly on. The burst
  /// comes with this frame's animation, so the object may still be moved into place.
  void Play();
  /// Stops emitting; particles already in the air fly on.
  void Stop();
  void Clear();
  bool isEmitting() const;
  /// Emitting, or with particles still in the air.
  bool isPlaying() const;
  int particleCount() const;

  void Enabled() override;
  void Disabled() override;
  void AnimationTick() override;
  void Draw(Batch& batch) const override;
  void CopyTo(Object& copy) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float angle, spin, size, life;
    std::size_t sprite;
    Color color;
    float age = 0;
  };

  void Emit(float seconds);
  void Spawn(int count);
  float Pick(Spread spread);
  std::size_t PickIndex(std::size_t count);

  std::vector<Particle> m_particles;
  /// Seeded by the game's chance at each Play, so that restyling an effect changes no replay.
  std::minstd_rand m_chance;
  bool m_emitting = false;
  bool m_burstDue = false;
  float m_roundTime = 0;
  /// The part of a particle that the rate has earned so far.
  float m_owed = 0;
};

}  // namespace quillomar
