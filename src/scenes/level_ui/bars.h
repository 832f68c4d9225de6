#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// "Left_Anchor" with both bars out of sight, and the place where icon groups wait.
void AddLeftBars(Ref<Object> canvas);

}  // namespace quillomar
