#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"

namespace quillomar {

/// Tries the line beside it out as a rope that hangs from `control`. Its children are the links.
class LineRendererTest : public Component {
 public:
  /// Both are found at the start.
  Ref<LineRenderer> render;
  int renderPointCount = 0;
  SpritePtr sprite;
  Ref<Object> control;
  /// Asks for SetupRope in the next frame, and is then cleared.
  bool setupRope = false;

  /// Makes a link for each point, hinged to the middle of the one before. A link has no length
  /// until its hinge is given an `anchor`.
  void SetupRope();

  void Started() override;
  void Tick() override;
  void PhysicsTick() override;
};

}  // namespace quillomar
