/*
 * Turns time into eased progress, by a named ease or by a curve through keys. The named ones come
 * from a few ease-in shapes: Out plays a shape back to front and upside down, and InOut joins
 * half-size copies of both.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace quillomar {
namespace {

// Makes Back dip to about -0.1, near t = 0.42, before it rises.
constexpr float kOvershoot = 1.70158f;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Quart(float t) { return t * t * t * t; }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
// Squeezed into half the time, it needs a longer run-up to overshoot as far.
float WideBack(float t) { return t * t * ((kOvershoot * 1.525f + 1) * t - kOvershoot * 1.525f); }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// With Quad, t = 0.25 gives 0.25 / 2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(WideBack, t);
  }
  // clang-format on
  return t;
}

float Curve::Evaluate(float t) const {
  if (keys.empty()) return t;
  // With a single key, one of these two lines returns, so the code below has at least two.
  if (t <= keys.front().x) return keys.front().y;
  if (t >= keys.back().x) return keys.back().y;

  // Flat at both ends, and elsewhere as steep as the line between the key's neighbours.
  const auto slope = [this](std::size_t key) {
    if (key == 0 || key + 1 == keys.size()) return 0.f;
    const Vec2 chord = keys[key + 1] - keys[key - 1];
    return chord.y / chord.x;
  };
  // The first key later than t. As t lies strictly between the end keys, there is one on each
  // side, and span.x is above zero even where keys share a time.
  const auto next =
      static_cast<std::size_t>(std::ranges::upper_bound(keys, t, {}, &Vec2::x) - keys.begin());
  const Vec2 from = keys[next - 1];
  const Vec2 span = keys[next] - from;
  const float u = (t - from.x) / span.x;
  // A cubic Hermite segment. With the default keys both slopes are 0, so t = 0.25 gives 0.0625 *
  // 2.5 = 0.15625.
  return from.y + span.y * u * u * (3 - 2 * u) +
         span.x * u * (1 - u) * ((1 - u) * slope(next - 1) - u * slope(next));
}

}  // namespace quillomar
