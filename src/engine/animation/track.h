#pragma once

#include "engine/animation/skeleton.h"

namespace quillomar::animation {

/// The track must have a key.
float ValueAt(const Track& track, float time);

/// A bone without a picture reads as 0 on the picture's channels, and takes no notice of a write.
float Read(Object& bone, Channel channel);
void Write(Object& bone, Channel channel, float value);

}  // namespace quillomar::animation
