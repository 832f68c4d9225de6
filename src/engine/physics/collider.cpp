/*
 * Answers which colliders touch a point, a circle or a box. Each collider works out its convex
 * pieces in world units whenever it is asked, so nothing has to be refreshed after an object
 * moves. Query walks one shared list, which Created fills, drops what the filter excludes and
 * leaves the exact test to Box2D's distance routine. No Box2D world takes part in this.
 */
#include "engine/physics/collider.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/core/service.h"
#include "engine/physics/triangulate.h"
#include "engine/render/sprite_renderer.h"

namespace quillomar {
namespace {

// A type of its own, because Service finds its instance by type.
struct AllColliders : Colliders {};

Collider::Piece BoxPiece(const Rect& box, const Affine& toWorld) {
  return {{toWorld.Point(box.min()), toWorld.Point(Vec2(box.max().x, box.y)),
           toWorld.Point(box.max()), toWorld.Point(Vec2(box.x, box.max().y))}};
}

bool Touch(const Collider::Piece& first, const Collider::Piece& second) {
  const auto cornersOf = [](const Collider::Piece& piece) {
    std::vector<b2Vec2> corners;
    for (const Vec2& corner : piece.corners) corners.emplace_back(corner.x, corner.y);
    return corners;
  };
  const std::vector<b2Vec2> a = cornersOf(first);
  const std::vector<b2Vec2> b = cornersOf(second);

  // The corners are in world units already, so both transforms stay the identity.
  b2DistanceInput input;
  input.proxyA.Set(a.data(), static_cast<int>(a.size()), first.radius);
  input.proxyB.Set(b.data(), static_cast<int>(b.size()), second.radius);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  // The radii are taken off the distance, which stops at 0: circles of radius 1 and 0.5 with
  // centres 1.2 apart give 0. The small tolerance below lets shapes that merely touch count in
  // spite of rounding.
  input.useRadii = true;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < 1e-5f;
}

Colliders Query(const Collider::Piece& area, physics::Filter filter) {
  Colliders found;
  for (const Ref<Collider>& collider : Service<AllColliders>()) {
    // The list may still hold destroyed colliders, which are only swept out when the next one is
    // created.
    if (!collider || !collider->isActiveAndEnabled()) continue;
    const Object& object = *collider->object();
    if (InMask(object.layer, filter.layers) && glm::abs(object.position().z) <= filter.depth &&
        collider->Overlaps(area)) {
      found.push_back(collider);
    }
  }
  // Colliders at the same z keep the order in which they were created.
  std::ranges::stable_sort(found, {}, [](Ref<Collider> c) { return c->object()->position().z; });
  return found;
}

}  // namespace

void Collider::Created() {
  std::erase_if(Service<AllColliders>(), [](const Ref<Collider>& collider) { return !collider; });
  Service<AllColliders>().push_back(this);
}

bool Collider::Overlaps(const Piece& piece) const {
  return std::ranges::any_of(pieces(), [&](const Piece& own) { return Touch(own, piece); });
}

Rect Collider::bounds() const {
  std::optional<Rect> all;
  for (const Piece& piece : pieces()) {
    for (const Vec2& corner : piece.corners) {
      // Around takes a full size, hence twice the radius: a circle of 0.5 at (3, 1) spans (2.5,
      // 0.5) to (3.5, 1.5). For a polygon the radius is 0 and each corner adds just itself.
      const Rect one = Rect::Around(corner, Vec2(2 * piece.radius));
      all = all ? Rect::Between(glm::min(all->min(), one.min()), glm::max(all->max(), one.max()))
                : one;
    }
  }
  return all.value_or(Rect::Around(object()->position(), {0, 0}));
}

void BoxCollider::Created() {
  Collider::Created();
  const auto renderer = object()->Get<SpriteRenderer>();
  // A size given beforehand wins, and then the offset is left alone too.
  if (size || !renderer || !renderer->sprite) return;
  size = renderer->sprite->size();
  offset = renderer->sprite->bounds().center();
}

std::vector<Collider::Piece> BoxCollider::pieces() const {
  return {BoxPiece(Rect::Around(offset, size.value_or(Vec2(1))), object()->localToWorld())};
}

std::vector<Collider::Piece> CircleCollider::pieces() const {
  // A circle stays a circle under uneven scale and takes the larger axis: radius 0.5 at scale (2,
  // -3) becomes 1.5.
  const Vec3 scale = glm::abs(object()->worldScale());
  return {{{object()->localToWorld().Point(offset)}, radius * std::max(scale.x, scale.y)}};
}

std::vector<Collider::Piece> PolygonCollider::pieces() const {
  const Affine toWorld = object()->localToWorld();
  std::vector<Piece> triangles;
  for (const Triangle& triangle : Triangulate(points)) {
    Piece& piece = triangles.emplace_back();
    // The offset is added before the transform, so it turns and scales with the object.
    for (const Vec2& corner : triangle) piece.corners.push_back(toWorld.Point(corner + offset));
  }
  return triangles;
}

Colliders physics::OverlapPoint(Vec2 point, Filter filter) { return Query({{point}}, filter); }

Colliders physics::OverlapCircle(Vec2 center, float radius, Filter filter) {
  return Query({{center}, radius}, filter);
}

Colliders physics::OverlapBox(Vec2 center, Vec2 size, float degrees, Filter filter) {
  // The box is built around the origin, so that it turns about its own centre before it is moved.
  Affine placement = Affine::Rotation({0, 0, degrees});
  placement.origin = {center, 0};
  return Query(BoxPiece(Rect::Around({0, 0}, size), placement), filter);
}

}  // namespace quillomar
