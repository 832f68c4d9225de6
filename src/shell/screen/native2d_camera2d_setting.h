#pragma once

#include "engine/core/component.h"

namespace quillomar {

/// Sizes the camera on its object so that `designWidth` hundredths of a unit span the screen.
class Native2dCamera2DSetting : public Component {
 public:
  /// FixHeight leaves the camera as it is.
  enum class FixType { FixWidth, FixHeight };

  int designWidth = 640;
  int designHeight = 960;
  FixType fixType = FixType::FixWidth;

  void Created() override;
};

}  // namespace quillomar
