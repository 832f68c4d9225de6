#pragma once

#include "engine/animation/skeleton.h"

namespace quillomar {

/// A story's second kind of character. A plain skeleton is timed by the dialogue and plays its end
/// animation once. An armature keeps its own pace, reports the end of its clip itself, even after a
/// skip, and blends into its end animation, which may loop.
class Armature : public Skeleton {
 public:
  static constexpr float kDefaultCrossFade = 0.3f;
};

}  // namespace quillomar
