/*
 * Simulates and draws the particles of one effect. An AnimationTick moves and ages those in the
 * air, drops those whose life is over and lets Emit add new ones last, so that a newborn is first
 * drawn where it was born. Draw changes nothing and works out size and alpha from the age. The
 * picks in Spawn come from m_chance, which Play seeds, so their order shapes what a given seed
 * looks like.
 */
#include "engine/animation/emitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/batch.h"

namespace quillomar {
namespace {

/// From 0 to 1 while `elapsed` goes from 0 to `span`.
float Ramp(float elapsed, float span) { return elapsed < span ? elapsed / span : 1; }

}  // namespace

void Emitter::Play() {
  if (!object()->activeInHierarchy()) return;
  m_chance.seed(random::Int(1, std::numeric_limits<int>::max()));
  m_emitting = m_burstDue = true;
  m_roundTime = m_owed = 0;
}

void Emitter::Stop() { m_emitting = false; }
void Emitter::Clear() { m_particles.clear(); }
bool Emitter::isEmitting() const { return m_emitting; }
bool Emitter::isPlaying() const { return m_emitting || !m_particles.empty(); }
int Emitter::particleCount() const { return static_cast<int>(m_particles.size()); }

void Emitter::Enabled() {
  if (playOnEnable) Play();
}

void Emitter::Disabled() {
  Stop();
  Clear();
}

void Emitter::AnimationTick() {
  if (!isPlaying()) return;
  const float seconds = clock::deltaTime();
  // With a drag of 2, a frame of 0.6 seconds would give -0.2 and send particles backwards, hence
  // the floor of 0.
  const float keptSpeed = std::max(1 - style.drag * seconds, 0.f);
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + style.gravity * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(m_particles,
                [](const Particle& particle) { return particle.age >= particle.life; });
  if (m_emitting) Emit(seconds);
}

void Emitter::Draw(Batch& batch) const {
  for (const Particle& particle : m_particles) {
    // The style may have changed since the particle was born, and its sprite may be gone.
    if (particle.sprite >= style.sprites.size() || !style.sprites[particle.sprite]) continue;
    const Sprite& sprite = *style.sprites[particle.sprite];
    const float lived = Ramp(particle.age, particle.life);
    // With fadeIn 0.1 and fadeOut 0.4, a particle at 0.05 of its life has half its alpha, and one
    // at 0.9 a quarter. For a fade of 0, Ramp returns 1 without dividing.
    const float alpha =
        particle.color.a * Ramp(lived, style.fadeIn) * Ramp(1 - lived, style.fadeOut);
    // The longer side becomes 1, so a sprite of 200 by 100 gives 1 by 0.5, and a particle's size
    // is that of its longer side.
    const Vec2 shape = sprite.rect.size() / std::max(sprite.rect.width, sprite.rect.height);
    const Vec2 size = shape * particle.size * Lerp(1.f, style.endSize, lived);

    Affine placement = Affine::Rotation({0, 0, particle.angle});
    placement.origin = {particle.position, 0};
    batch.AddSprite(sprite, Rect::Around({0, 0}, size), placement, particle.color.WithAlpha(alpha),
                    nullptr);
  }
}

void Emitter::CopyTo(Object& copy) const {
  const Ref<Emitter> twin = copy.Add<Emitter>(style);
  CopySortingTo(*twin);
  twin->playOnEnable = playOnEnable;
}

void Emitter::Emit(float seconds) {
  if (std::exchange(m_burstDue, false)) Spawn(style.burst);
  m_owed += style.rate * seconds;
  // At 25 a second, a frame of 0.1 seconds earns 2.5: two are born and 0.5 is carried over. The
  // slack counts a sum that rounding left just short of a whole number as whole.
  const int due = static_cast<int>(m_owed + clock::kSlack);
  m_owed -= due;
  Spawn(due);

  m_roundTime += seconds;
  if (m_roundTime + clock::kSlack < style.duration) return;
  m_roundTime = 0;
  // A looping effect bursts again in the next tick. Otherwise both flags drop, and isPlaying holds
  // until the last particle is gone.
  m_emitting = m_burstDue = style.loops;
}

void Emitter::Spawn(int count) {
  if (count <= 0) return;
  const Vec2 origin = object()->position();
  for (int i = 0; i < count; ++i) {
    Particle& particle = m_particles.emplace_back();
    // Picks within braces are made from left to right, so x always comes before y in the sequence.
    particle.position = origin + style.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const float direction = Radians(Pick(style.direction));
    particle.velocity = Vec2(std::cos(direction), std::sin(direction)) * Pick(style.speed);
    particle.spin = Pick(style.spin);
    // What does not spin stays upright, as a heart should.
    particle.angle = particle.spin == 0 ? 0 : Pick({0, 360});
    particle.size = Pick(style.size);
    particle.life = Pick(style.life);
    particle.sprite = PickIndex(style.sprites.size());
    particle.color = style.colors.empty() ? kWhite : style.colors[PickIndex(style.colors.size())];
  }
}

float Emitter::Pick(Spread spread) {
  return Lerp(spread.min, spread.max,
              static_cast<float>(m_chance()) / static_cast<float>(m_chance.max()));
}

// An empty list gives 0 rather than a division by zero, and Draw then skips the particle.
std::size_t Emitter::PickIndex(std::size_t count) { return count > 1 ? m_chance() % count : 0; }

}  // namespace quillomar
