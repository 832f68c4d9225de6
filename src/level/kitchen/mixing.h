#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace quillomar::Level1 {

/// Starts or stops the beaters of the electric mixer.
void RunMixer(Ref<Object> mixer, bool running);
/// The mixer hops to its place on the counter, and can be picked up once it is there.
Tween HopIn(Ref<Object> mixer, float delay = 0);

}  // namespace quillomar::Level1
