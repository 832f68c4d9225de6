#pragma once

#include <memory>

#include "engine/physics/rigid_body.h"

namespace quillomar {

class RenderTexturePainter;

/// A peg for references while something is tried out in a scene. It does nothing with them.
class Test : public Component {
 public:
  Ref<RenderTexturePainter> painter;
  Ref<RigidBody> body;
  std::shared_ptr<PhysicsMaterial> material;
};

}  // namespace quillomar
