#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// What the buttons that every level has do. The scene binds them.
class CommUIButtonController : public Component {
 public:
  void OnClickHomeButton();
  /// Asks first.
  void OnClickMapButton();
  void OnClickShareButton();
};

}  // namespace quillomar
