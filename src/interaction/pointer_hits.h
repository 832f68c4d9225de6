#pragma once

#include "engine/physics/collider.h"

namespace quillomar {

/// Whether the topmost collider of `layers` under the pointer is `collider`, to the main camera.
bool IsTopmostUnderPointer(Ref<Collider> collider, LayerMask layers = kAllLayers);

}  // namespace quillomar
