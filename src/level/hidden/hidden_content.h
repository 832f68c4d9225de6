#pragma once

#include <vector>

#include "engine/core/object.h"

namespace quillomar::Level1 {

/// Lists the hidden objects in the order of the panel's slots, where they are not simply the
/// children of its object.
class HiddenContent : public Component {
 public:
  std::vector<Ref<Object>> hiddenContent;
};

}  // namespace quillomar::Level1
