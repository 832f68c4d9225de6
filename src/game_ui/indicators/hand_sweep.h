#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace quillomar {

/// Shows `hand`, an image, in front of its siblings, and sweeps it from one world position to the
/// other, `seconds` each time, until the tween is stopped.
Tween SweepHand(Ref<Object> hand, Vec3 from, Vec3 to, float seconds);

}  // namespace quillomar
