#pragma once

#include <string>

namespace quillomar::stand_ins {

/// "Alert", which stays until its "Card/OkBtn" is tapped.
void ShowAlert(const std::string& message);
/// "Toast", which takes no touches and fades by itself. A new one replaces the last.
void ShowToast(const std::string& message);

}  // namespace quillomar::stand_ins
