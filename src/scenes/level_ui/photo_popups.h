/*
 * Builders of the two photo popups, each returning its root object.
 */
#pragma once

#include "engine/core/object.h"

namespace quillomar {

Ref<Object> BuildSharePopUp();
Ref<Object> BuildMenuPopup();

}  // namespace quillomar
