#pragma once

#include "engine/core/object.h"

/// What the child watches while a scene loads. Each covers the stage, lasts about five seconds
/// from when it is first active, and goes on moving for as long as it is left there.
namespace quillomar {

/// The mascot is piped, grows wings and presents the game's name.
Ref<Object> AddStudioAnimation(Ref<Object> parent);
/// Icing runs down over the page, and the mascot flies through the clouds.
Ref<Object> AddTransitionAnimation(Ref<Object> parent);

}  // namespace quillomar
