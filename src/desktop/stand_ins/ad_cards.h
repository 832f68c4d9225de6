#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace quillomar::stand_ins {

/// How long a stand-in video must stay open to count as watched.
constexpr float kVideoSeconds = 3;

// Both are called "StandInAd", and stay until their "Card/CloseBtn" is tapped.
void ShowAdCard(const std::string& caption, Callback closed);
void ShowVideoCard(const std::string& caption, std::function<void(bool watched)> closed);

/// "StandInBanner": a ribbon along the bottom edge, below every control, that takes no touches.
Ref<Object> ShowBanner();

}  // namespace quillomar::stand_ins
