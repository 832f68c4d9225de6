#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// How a surface grips and bounces.
struct PhysicsMaterial {
  float friction = 0.4f;
  float bounciness = 0;
};

/// Gives its object a mass of 1, which falls and swings on hinges but bumps into nothing. Moving
/// the object by hand puts the body there, at rest.
class RigidBody : public Component {
 public:
  float gravityScale = 1;

  void Created() override;
};

/// Pins a point of the RigidBody beside it to a point of another, about which both may turn.
class HingeJoint : public Component {
 public:
  Ref<RigidBody> connectedBody;
  /// From each body's origin, in world units that turn with it.
  Vec2 anchor{0, 0};
  Vec2 connectedAnchor{0, 0};
  /// Takes `connectedAnchor` from where the bodies stand when the hinge first holds them.
  bool autoConfigureConnectedAnchor = true;

  void Created() override;
};

namespace physics {

/// For the frame loop: moves the bodies on by one physics step.
void Step();

}  // namespace physics
}  // namespace quillomar
