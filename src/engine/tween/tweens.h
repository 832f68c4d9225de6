#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

/// The tweens of common properties. Those that take an ObjectOf have the object as their target,
/// even when given one of its components. A one-axis tween leaves the other axes alone.
namespace quillomar::tween {

/// Any property that can be added up and scaled: `get` reads it and `set` writes it.
template <class T, class Get, class Set>
Tween Value(Ref<Entity> target, Get get, Set set, T to, float seconds) {
  return Tween(target, seconds, [=](bool relative) -> Tween::Writer {
    const T from = get();
    const T end = relative ? from + to : to;
    return [=](float progress) { set(Lerp(from, end, progress)); };
  });
}

/// A public field of a component, as in Field(image, &Image::fillAmount, 1, 0.5f).
template <class Target, class Class, class T>
Tween Field(Ref<Target> target, T Class::*field, std::type_identity_t<T> to, float seconds) {
  return Value(
      target, [=] { return (*target).*field; }, [=](T value) { (*target).*field = value; }, to,
      seconds);
}

/// For any component with a `color`. The component is the target.
template <class Target>
Tween Tint(Ref<Target> target, Color to, float seconds) {
  return Field(target, &Target::color, to, seconds);
}

template <class Target>
Tween Fade(Ref<Target> target, float alpha, float seconds) {
  return Value(
      target, [=] { return target->color.a; }, [=](float value) { target->color.a = value; }, alpha,
      seconds);
}

Tween Move(ObjectOf object, Vec3 to, float seconds);
Tween MoveX(ObjectOf object, float to, float seconds);
Tween MoveY(ObjectOf object, float to, float seconds);
Tween LocalMove(ObjectOf object, Vec3 to, float seconds);
Tween LocalMoveX(ObjectOf object, float to, float seconds);
Tween LocalMoveY(ObjectOf object, float to, float seconds);
Tween AnchoredMove(ObjectOf object, Vec2 to, float seconds);
Tween AnchoredMoveX(ObjectOf object, float to, float seconds);
Tween AnchoredMoveY(ObjectOf object, float to, float seconds);
Tween SizeDelta(ObjectOf object, Vec2 to, float seconds);

Tween Scale(ObjectOf object, Vec3 to, float seconds);
Tween Scale(ObjectOf object, float to, float seconds);

/// Shortest takes the short way round; Full turns through the whole difference of the angles, as
/// does a relative rotation.
enum class Turn { Shortest, Full };
Tween Rotate(ObjectOf object, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(ObjectOf object, Vec3 to, float seconds, Turn turn = Turn::Shortest);

/// Travels at an even pace in `jumps` hops, each `power` high.
Tween Jump(ObjectOf object, Vec3 to, float power, int jumps, float seconds);
Tween LocalJump(ObjectOf object, Vec3 to, float power, int jumps, float seconds);
Tween AnchoredJump(ObjectOf object, Vec2 to, float power, int jumps, float seconds);

/// Shakes the local position, fading out, and ends where it began. `vibrato` is the swings in a
/// second, and `randomness` how many degrees each may stray from straight back.
Tween Shake(ObjectOf object, float seconds, Vec2 strength, int vibrato, float randomness);

}  // namespace quillomar::tween
