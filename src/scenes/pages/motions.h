#pragma once

#include <vector>

#include "engine/animation/skeleton.h"

/// The words that the pages' animations are written in. Times are seconds into the clip.
namespace quillomar {

/// Gives `bone` a skeleton that plays these tracks over and over.
void AddLoop(Ref<Object> bone, float duration, std::vector<Track> tracks);
/// Swings one channel of `bone` there and back for ever. Unlike periods keep things out of step.
void AddSway(Ref<Object> bone, Channel channel, float from, float to, float period);

/// Grows from nothing to the scale that the bone has now.
Track PopIn(Ref<Object> bone, float at, float seconds = 0.4f);
/// Jumps `height` up from where the bone is now, once at each of `times`.
Track Hops(Ref<Object> bone, const std::vector<float>& times, float height, float seconds = 0.5f);
/// Falls from above the stage, lands at `at` where the bone is now, and wobbles like jelly.
void AddLanding(Clip& clip, Ref<Object> bone, float at);

/// A clip that holds everything where `clip` will find it.
Clip FirstPose(Clip clip, std::string name);

}  // namespace quillomar
