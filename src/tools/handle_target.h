#pragma once

#include <string>

#include "engine/physics/collider.h"

namespace quillomar {

/// What the code that works on a tool's target wants to remember about it.
class HandleTarget : public Component {
 public:
  /// Its child "Arrow" and its own collider, found at the start.
  Ref<Object> arrow;
  Ref<Collider> col;

  std::string userData;
  int userInteger = 0;
  float userFloat = 0;
  bool userBool = false;
  Ref<Object> userObject;

  void Started() override {
    arrow = object()->Find("Arrow");
    col = object()->Get<Collider>();
  }
};

}  // namespace quillomar
