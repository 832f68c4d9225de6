#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// A tool in two halves, which open when it is picked up and then pull something apart.
class SperateTool : public Component {
 public:
  Ref<Object> left, right;

  /// Opens the halves, and folds them again.
  void OnPick();
  void OnPut();
  /// Parts them a little to take hold, and then slowly the rest of the way.
  void OnMoveToTarget(Callback callBack);
  void OnUse(Callback callBack);
  /// Takes both of those moves back, and folds the halves.
  void OnReset();

 private:
  void Turn(float leftAngle, float rightAngle);
  void Part(float each, float seconds, Callback done);
};

}  // namespace quillomar
