#pragma once

#include <string>

#include "engine/core/object.h"

namespace quillomar {

/// Moves the colliders of an old version of an object onto a new one.
class TargetColliderTransfer : public Component {
 public:
  Ref<Object> source, target;

  /// Puts `target` where `source` is, marks that as "_old", and moves each collider's object to the
  /// same path under `target`. One whose path is missing there stays behind.
  void StartSet();
  /// The path from `parent`, known by its name, down to the parent of `child`, of ten levels at
  /// most. It is "" for a child directly under `parent`.
  static std::string GetRelativeParentPath(Ref<Object> child, Ref<Object> parent);

  void Started() override { object()->name = "[TargetColliderTransfer]"; }
};

}  // namespace quillomar
