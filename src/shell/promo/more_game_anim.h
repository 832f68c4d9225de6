#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// Makes its object bounce and click when its collider is pressed.
class MoreGameAnim : public Component {
 public:
  /// How much it grows, as a share of its resting scale.
  float changeScale = 0.07f;
  /// Seconds for the whole bounce.
  float during = 0.4f;

  bool IsInputHitMoregame() const;

  void Tick() override;

 private:
  /// Taken once, so that quick taps do not make it grow step by step.
  float _baseScale = 0;
};

}  // namespace quillomar
