#pragma once

#include "engine/core/object.h"

namespace quillomar::Level1 {

/// While it is enabled, the frosting spoon keeps to the painting finger, and waits beside the cake
/// when there is none.
class SpoonPos : public Component {
 public:
  void Tick() override;
};

}  // namespace quillomar::Level1
