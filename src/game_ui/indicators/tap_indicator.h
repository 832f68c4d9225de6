#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// Names the two parts of the tap hint. Its template animates them.
class TapIndicator : public Component {
 public:
  Ref<Object> area, finger;
};

}  // namespace quillomar
