#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// "leveldone", "tooldone_fullscreen" and "tool_small", which the page finds by name.
void AddPageParticles();

Ref<Object> BuildStarBurst();
Ref<Object> BuildCrumbs();

}  // namespace quillomar
