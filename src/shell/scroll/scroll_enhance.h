#pragma once

#include "engine/core/component.h"

namespace quillomar {

/// A mark on a scroll view, with no behaviour.
class ScrollEnhance : public Component {};

}  // namespace quillomar
