#pragma once

#include <optional>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/object.h"

namespace quillomar {

/// A shape in the world. Sizes are local units: on a canvas, canvas units.
class Collider : public Component {
 public:
  /// A circle when it has one corner, and else a convex polygon of at most eight.
  struct Piece {
    std::vector<Vec2> corners;
    float radius = 0;
  };

  Vec2 offset{0, 0};
  bool isTrigger = false;

  /// The shape where it stands now, in world units.
  virtual std::vector<Piece> pieces() const = 0;
  bool Overlaps(const Piece& piece) const;
  bool Contains(Vec2 worldPoint) const { return Overlaps({{worldPoint}}); }
  /// The upright rectangle of the world around it.
  Rect bounds() const;

  void Created() override;
};

class BoxCollider : public Collider {
 public:
  /// Without a size it takes the bounds that its object's sprite has when the box is created.
  BoxCollider() = default;
  explicit BoxCollider(Vec2 size) : size(size) {}

  std::optional<Vec2> size;

  std::vector<Piece> pieces() const override;
  void Created() override;
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius(radius) {}

  float radius;

  std::vector<Piece> pieces() const override;
};

class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> points = {}) : points(std::move(points)) {}

  /// An outline that does not cross itself, either way round. It may be concave.
  std::vector<Vec2> points;

  std::vector<Piece> pieces() const override;
};

using Colliders = std::vector<Ref<Collider>>;

/// Queries see the enabled colliders of active objects where they stand now, nearest first.
namespace physics {

struct Filter {
  LayerMask layers = kAllLayers;
  /// Only colliders whose z lies within this of 0.
  float depth = 1e9f;
};

Colliders OverlapPoint(Vec2 point, Filter filter = {});
Colliders OverlapCircle(Vec2 center, float radius, Filter filter = {});
Colliders OverlapBox(Vec2 center, Vec2 size, float degrees, Filter filter = {});

}  // namespace physics
}  // namespace quillomar
