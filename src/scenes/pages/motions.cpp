/*
 * Turns simple moves into keyframe tracks. AddLoop and AddSway give a bone a skeleton that plays
 * by itself, while PopIn, Hops and AddLanding write tracks for the caller's clip, measured from
 * the bone's pose at the time of the call.
 */
#include "scenes/pages/motions.h"

namespace quillomar {

void AddLoop(Ref<Object> bone, float duration, std::vector<Track> tracks) {
  const auto skeleton = bone->Add<Skeleton>();
  skeleton->clips = {{"loop", duration, true, std::move(tracks)}};
  skeleton->autoPlay = "loop";
}

void AddSway(Ref<Object> bone, Channel channel, float from, float to, float period) {
  AddLoop(bone, period, {{bone, channel, {{0, from}, {period / 2, to}, {period, from}}}});
}

Track PopIn(Ref<Object> bone, float at, float seconds) {
  return {bone, Channel::Scale, {{at, 0}, {at + seconds, bone->localScale.y, Ease::OutBack}}};
}

Track Hops(Ref<Object> bone, const std::vector<float>& times, float height, float seconds) {
  const float ground = bone->localPosition().y;
  Track track{bone, Channel::Y, {}};
  for (const float at : times) {
    // Times must ascend by at least `seconds`, or the keys of two hops would overlap.
    track.keys.push_back({at, ground});
    track.keys.push_back({at + seconds / 2, ground + height, Ease::OutQuad});
    track.keys.push_back({at + seconds, ground, Ease::InQuad});
  }
  return track;
}

void AddLanding(Clip& clip, Ref<Object> bone, float at) {
  constexpr float kFall = 0.6f, kHeight = 900;
  const float ground = bone->localPosition().y;
  const auto wobble = [&](float squash) -> std::vector<Key> {
    // These scales are absolute and settle at 1, so the bone itself must have scale 1. Width goes
    // 1.12, 0.94, 1 while height goes 0.84, 1.08, 1.
    return {{at, 1}, {at + 0.1f, 1 + squash}, {at + 0.3f, 1 - squash / 2}, {at + 0.5f, 1}};
  };
  clip.tracks.push_back(
      {bone, Channel::Y, {{at - kFall, ground + kHeight}, {at, ground, Ease::InQuad}}});
  clip.tracks.push_back({bone, Channel::ScaleX, wobble(0.12f)});
  clip.tracks.push_back({bone, Channel::ScaleY, wobble(-0.16f)});
}

Clip FirstPose(Clip clip, std::string name) {
  // Each track needs a key of its own to keep. Cues are not carried over, so the pose sets nothing
  // off.
  for (Track& track : clip.tracks) track.keys.resize(1);
  return {std::move(name), 0.1f, false, std::move(clip.tracks)};
}

}  // namespace quillomar
