#pragma once

#include <string>

#include "engine/core/component.h"

namespace quillomar {

/// An authoring aid that renames its object's children.
class NameHelper : public Component {
 public:
  std::string namePrefix;
  /// Appends a running number, from 1.
  bool 连续编号 = true;
  /// Set it to rename them once.
  bool 开始更改 = false;

  void Tick() override;
};

}  // namespace quillomar
