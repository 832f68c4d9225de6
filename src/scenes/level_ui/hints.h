#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// "HandUITip" and "HandClickTip", both inactive. Each has its origin at the fingertip.
void AddHandTips(Ref<Object> canvas);

Ref<Object> BuildTapIndicator();
Ref<Object> BuildLeanIndicator();
Ref<Object> BuildCountDownClock();

}  // namespace quillomar
