#pragma once

#include "engine/animation/skeleton.h"

namespace quillomar {

/// Lays the home page's party table on the canvas, with the logo above it. The clip "animation"
/// brings everything on in time with the intro's sounds, and "standby" keeps it merry afterwards.
Ref<Skeleton> AddHomeShow(Ref<Object> canvas);

}  // namespace quillomar
