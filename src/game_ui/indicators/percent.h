#pragma once

#include <string>

namespace quillomar {

/// Rounded down, so that only a full bar reads "100%".
inline std::string PercentText(float fill) {
  return std::to_string(static_cast<int>(fill * 100)) + "%";
}

}  // namespace quillomar
