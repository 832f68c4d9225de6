#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// The input blocker, the small dialogs, the checklist and the prize wheel.
void RegisterDialogs();

Ref<Object> BuildCheckList();
Ref<Object> BuildRewardWheel();

}  // namespace quillomar
