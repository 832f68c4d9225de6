#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// Makes a world sprite swell while its collider is pressed.
class SpriteTouchScale : public Component {
 public:
  /// The share by which it grows.
  float scale = 0.1f;
  float during = 0.15f;
  Vec3 baseScale{1, 1, 1};

  void Tick() override;
  void Disabled() override { Relax(); }

 private:
  void Relax();

  bool m_isDown = false;
};

}  // namespace quillomar
