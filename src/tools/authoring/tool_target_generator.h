#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace quillomar {

/// An author's notes on where a character needs targets. It only holds them.
class ToolTargetGenerator : public Component {
 public:
  Ref<Object> targetTransform, targetTemplate;
  std::vector<std::string> targetNames;
  std::vector<Ref<Object>> targetFind, lastTargetSetCache;

  void Started() override { object()->name = "[ToolTargetGenerator]"; }
};

}  // namespace quillomar
