/*
 * Builds a chain of hinged bodies from the points of a line, then copies the links' positions back
 * into the line at each physics step. The point count is taken once at the start, and indexes both
 * points and children.
 */
#include "tools/authoring/line_renderer_test.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"

namespace quillomar {

void LineRendererTest::Started() {
  render = object()->Get<LineRenderer>();
  renderPointCount = static_cast<int>(render->points.size());
}

void LineRendererTest::Tick() {
  if (setupRope) SetupRope();
}

void LineRendererTest::SetupRope() {
  setupRope = false;
  Ref<RigidBody> previous;
  for (int i = 0; i < renderPointCount; ++i) {
    const Ref<Object> link = Object::Create(std::to_string(i), object());
    link->SetPosition({Vec2(render->points.at(i)), 0});
    const Ref<RigidBody> body = link->Add<RigidBody>();
    if (previous) {
      const Ref<HingeJoint> hinge = link->Add<HingeJoint>();
      hinge->connectedBody = previous;
      hinge->autoConfigureConnectedAnchor = false;
      hinge->connectedAnchor = {0, 0};
    }
    previous = body;
  }
  log::Debug("设置完成!");
}

void LineRendererTest::PhysicsTick() {
  // Until SetupRope has made one child per point, the indexes below would not match.
  if (renderPointCount == 0 || object()->childCount() != renderPointCount) return;
  // The first link has no hinge, so it is placed by hand and the others follow it.
  object()->child(0)->SetPosition(control->position());
  for (int i = 0; i < renderPointCount; ++i) render->points.at(i) = object()->child(i)->position();
}

}  // namespace quillomar
