/*
 * Works out a track's value at a given time, and carries values between a track's channel and the
 * bone's placement or picture. Skeleton uses Read to note where a blend starts, then ValueAt and
 * Write for each pose. Every value travels as a float, a display index included.
 */
#include "engine/animation/track.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/ui/graphic.h"

namespace quillomar::animation {
namespace {

// A sprite comes before a graphic if the bone has both. The pointer leads into the component, so
// use it at once and do not keep it.
Color* PictureColor(Object& bone) {
  if (const Ref<SpriteRenderer> sprite = bone.Get<SpriteRenderer>()) return &sprite->color;
  if (const Ref<Graphic> graphic = bone.Get<Graphic>()) return &graphic->color;
  return nullptr;
}

// Works on a copy, so the other two axes go back as they were.
Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

float ValueAt(const Track& track, float time) {
  // Finds the first key still ahead, which needs the keys in order of time. The slack counts a key
  // as reached when rounding leaves the time just short of it. Of two keys at the same time the
  // later one holds, which makes a jump.
  const auto next = std::ranges::upper_bound(track.keys, time + clock::kSlack, {}, &Key::time);
  if (next == track.keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == track.keys.end() || track.channel == Channel::DisplayIndex) return last.value;
  // Between keys at 1 and 3, a time of 1.5 gives 0.25. The slack can pick a key slightly ahead of
  // the time, and the floor keeps the share from going below 0. The divisor is above 0, as the
  // next key lies beyond the time that the last one has reached.
  const float share = std::max(time - last.time, 0.f) / (next->time - last.time);
  return Lerp(last.value, next->value, Evaluate(next->ease, share));
}

float Read(Object& bone, Channel channel) {
  switch (channel) {
    case Channel::X:
      return bone.localPosition().x;
    case Channel::Y:
      return bone.localPosition().y;
    case Channel::Angle:
      return bone.localEulerAngles().z;
    case Channel::Scale:
    case Channel::ScaleX:
      // Scale writes x and y alike, so x stands for both.
      return bone.localScale.x;
    case Channel::ScaleY:
      return bone.localScale.y;
    case Channel::Alpha:
      if (const Color* color = PictureColor(bone)) return color->a;
      break;
    case Channel::DisplayIndex:
      if (const Ref<Slot> slot = bone.Get<Slot>()) return static_cast<float>(slot->displayIndex());
      break;
  }
  return 0;
}

void Write(Object& bone, Channel channel, float value) {
  switch (channel) {
    case Channel::X:
      bone.SetLocalPosition(With(bone.localPosition(), 0, value));
      break;
    case Channel::Y:
      bone.SetLocalPosition(With(bone.localPosition(), 1, value));
      break;
    case Channel::Angle:
      bone.SetLocalEulerAngles(With(bone.localEulerAngles(), 2, value));
      break;
    case Channel::Scale:
      bone.localScale.x = bone.localScale.y = value;
      break;
    case Channel::ScaleX:
      bone.localScale.x = value;
      break;
    case Channel::ScaleY:
      bone.localScale.y = value;
      break;
    case Channel::Alpha:
      if (Color* color = PictureColor(bone)) color->a = value;
      break;
    case Channel::DisplayIndex:
      if (const Ref<Slot> slot = bone.Get<Slot>()) slot->SetDisplayIndex(static_cast<int>(value));
      break;
  }
}

}  // namespace quillomar::animation
