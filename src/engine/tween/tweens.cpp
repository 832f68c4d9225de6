/*
 * Builds the tweens of an object's placement from a Property, which reads and writes one vector,
 * and a builder that moves all of it, one axis, a rotation or a row of hops. The public functions
 * mostly just pair the two. Start values are read when the starter runs, not when the tween is
 * made, and each write is worked out from that start and the progress. Shake instead follows a
 * list of random offsets around the local position.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace quillomar::tween {
namespace {

/// One of an object's vectors.
struct Property {
  Vec3 (*get)(const Object&);
  void (*set)(Object&, Vec3);
};

constexpr Property kPosition{[](const Object& o) { return o.position(); },
                             [](Object& o, Vec3 v) { o.SetPosition(v); }};
constexpr Property kLocalPosition{[](const Object& o) { return o.localPosition(); },
                                  [](Object& o, Vec3 v) { o.SetLocalPosition(v); }};
// The z of 0 lets a flat position go through the same builders as the others.
constexpr Property kAnchoredPosition{[](const Object& o) { return Vec3(o.anchoredPosition(), 0); },
                                     [](Object& o, Vec3 v) { o.SetAnchoredPosition(v); }};
constexpr Property kAngles{[](const Object& o) { return o.eulerAngles(); },
                           [](Object& o, Vec3 v) { o.SetEulerAngles(v); }};
constexpr Property kLocalAngles{[](const Object& o) { return o.localEulerAngles(); },
                                [](Object& o, Vec3 v) { o.SetLocalEulerAngles(v); }};

Tween AllAxes(Ref<Object> object, Property property, Vec3 to, float seconds) {
  return Value(
      object, [=] { return property.get(*object); }, [=](Vec3 v) { property.set(*object, v); }, to,
      seconds);
}

Tween OneAxis(Ref<Object> object, Property property, int axis, float to, float seconds) {
  const auto set = [=](float value) {
    // The vector is read again at each write, so that an X and a Y tween can run on one object
    // without undoing each other.
    Vec3 whole = property.get(*object);
    whole[axis] = value;
    property.set(*object, whole);
  };
  return Value(
      object, [=] { return property.get(*object)[axis]; }, set, to, seconds);
}

Tween Rotation(Ref<Object> object, Property property, Vec3 to, float seconds, Turn turn) {
  return Tween(object, seconds, [=](bool relative) -> Tween::Writer {
    const Vec3 from = property.get(*object);
    // From 350 to 10 degrees the plain difference is -340, while the short way is 20. A relative
    // turn is taken as given, so 720 makes two full rounds.
    Vec3 by = relative ? to : to - from;
    if (!relative && turn == Turn::Shortest) {
      for (int axis = 0; axis < 3; ++axis) by[axis] = ShortestTurn(from[axis], to[axis]);
    }
    return [=](float progress) { property.set(*object, from + by * progress); };
  });
}

Tween Hops(Ref<Object> object, Property property, Vec3 to, float power, int jumps, float seconds) {
  const auto start = [=](bool relative) -> Tween::Writer {
    const Vec3 from = property.get(*object);
    const Vec3 end = relative ? from + to : to;
    return [=](float progress) {
      // The place within the current hop, from 0 up to 1. The height 4 * hop * (1 - hop) is 0 at
      // its ends and 1 in its middle: with 2 jumps, progress 0.25 gives hop 0.5 and the full
      // power. At progress 1 the fraction is 0, so the object lands on the end point.
      const float hop = glm::fract(progress * static_cast<float>(jumps));
      property.set(*object, Lerp(from, end, progress) + Vec3(0, 4 * power * hop * (1 - hop), 0));
    };
  };
  // Hops last equally long only at linear progress, which the default ease would not give. A
  // caller can still replace it with another Eased.
  return Tween(object, seconds, start).Eased(Ease::Linear);
}

}  // namespace

Tween Move(ObjectOf object, Vec3 to, float seconds) {
  return AllAxes(object, kPosition, to, seconds);
}
Tween MoveX(ObjectOf object, float to, float seconds) {
  return OneAxis(object, kPosition, 0, to, seconds);
}
Tween MoveY(ObjectOf object, float to, float seconds) {
  return OneAxis(object, kPosition, 1, to, seconds);
}
Tween LocalMove(ObjectOf object, Vec3 to, float seconds) {
  return AllAxes(object, kLocalPosition, to, seconds);
}
Tween LocalMoveX(ObjectOf object, float to, float seconds) {
  return OneAxis(object, kLocalPosition, 0, to, seconds);
}
Tween LocalMoveY(ObjectOf object, float to, float seconds) {
  return OneAxis(object, kLocalPosition, 1, to, seconds);
}
Tween AnchoredMove(ObjectOf object, Vec2 to, float seconds) {
  return AllAxes(object, kAnchoredPosition, {to, 0}, seconds);
}
Tween AnchoredMoveX(ObjectOf object, float to, float seconds) {
  return OneAxis(object, kAnchoredPosition, 0, to, seconds);
}
Tween AnchoredMoveY(ObjectOf object, float to, float seconds) {
  return OneAxis(object, kAnchoredPosition, 1, to, seconds);
}
Tween SizeDelta(ObjectOf object, Vec2 to, float seconds) {
  // The size and the scale are public fields, so they need no Property.
  return Field<Object>(object, &Object::sizeDelta, to, seconds);
}

Tween Scale(ObjectOf object, Vec3 to, float seconds) {
  return Field<Object>(object, &Object::localScale, to, seconds);
}
Tween Scale(ObjectOf object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween Rotate(ObjectOf object, Vec3 to, float seconds, Turn turn) {
  return Rotation(object, kAngles, to, seconds, turn);
}
Tween LocalRotate(ObjectOf object, Vec3 to, float seconds, Turn turn) {
  return Rotation(object, kLocalAngles, to, seconds, turn);
}

Tween Jump(ObjectOf object, Vec3 to, float power, int jumps, float seconds) {
  return Hops(object, kPosition, to, power, jumps, seconds);
}
Tween LocalJump(ObjectOf object, Vec3 to, float power, int jumps, float seconds) {
  return Hops(object, kLocalPosition, to, power, jumps, seconds);
}
Tween AnchoredJump(ObjectOf object, Vec2 to, float power, int jumps, float seconds) {
  return Hops(object, kAnchoredPosition, {to, 0}, power, jumps, seconds);
}

Tween Shake(ObjectOf object, float seconds, Vec2 strength, int vibrato, float randomness) {
  // A vibrato of 10 over half a second makes 5 swings. Two is the least that leaves a stop between
  // the first and the last.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  // There is one stop more than swings. The first and last stay zero, so the shake leaves from
  // rest and returns to it.
  std::vector<Vec2> stops(swings + 1, Vec2(0));
  float angle = random::Float(0, 360);
  for (int swing = 1; swing < swings; ++swing) {
    // With 5 swings, the stops in between have strengths 1, 0.8, 0.6 and 0.4.
    const float left = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
    stops[swing] = Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))) * strength * left;
    // Half a turn puts the next stop opposite this one, give or take the random part.
    angle += 180 + random::Float(-randomness, randomness);
  }
  // The stops were drawn when the tween was made, so each loop repeats the same shake. Being
  // relative makes no difference here.
  const auto start = [=](bool) -> Tween::Writer {
    return [=, rest = object->localPosition()](float progress) {
      // Another ease may overshoot, which would reach outside the list of stops.
      const float at = std::clamp(progress, 0.f, 1.f) * static_cast<float>(swings);
      // At progress 1, 5 swings give at = 5. Holding the swing at 4 keeps swing + 1 inside the
      // list, and the blend of 1 lands on the last stop.
      const int swing = std::min(static_cast<int>(at), swings - 1);
      const Vec2 offset = Lerp(stops[swing], stops[swing + 1], at - static_cast<float>(swing));
      object->SetLocalPosition(rest + Vec3(offset, 0));
    };
  };
  return Tween(object, seconds, start).Eased(Ease::Linear);
}

}  // namespace quillomar::tween
