#pragma once

#include "engine/core/object.h"

namespace quillomar::Level1 {

/// An eye that leans towards the finger, within a box around its place, and springs back.
class EyeFollowMouse : public Component {
 public:
  /// Half of the box.
  float radiusX = 1, radiusY = 1;
  /// The share of the way that it covers in a second.
  float followDamp = 2, backDamp = 10;
  /// The local position at rest, taken at the start.
  Vec3 m_Pos{0, 0, 0};
  float m_MinX = 0, m_MinY = 0, m_MaxX = 0, m_MaxY = 0;

  /// Works the box out again.
  void UpdateData();

  void Started() override;
  void Tick() override;
};

}  // namespace quillomar::Level1
