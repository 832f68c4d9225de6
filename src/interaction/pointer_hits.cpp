/*
 * Looks up the colliders at the pointer's world point and compares the first one, so a collider
 * that lies beneath another gets false.
 */
#include "interaction/pointer_hits.h"

#include "engine/core/input.h"
#include "engine/render/camera.h"

namespace quillomar {

bool IsTopmostUnderPointer(Ref<Collider> collider, LayerMask layers) {
  const Vec2 point = Camera::main()->ScreenToWorld(input::pointerPosition());
  const Colliders hits = physics::OverlapPoint(point, {layers});
  // With no hits the answer is false, even for an empty `collider`.
  return !hits.empty() && hits.front() == collider;
}

}  // namespace quillomar
