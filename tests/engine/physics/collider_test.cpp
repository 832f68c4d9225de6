/*
 * Checks point, circle and box queries against colliders that move, switch off or sit on other
 * layers, then the shapes of a sprite-sized box and a concave polygon. The queries run right after
 * each change, with no frame played between, so they must read the objects' present state.
 */
#include "engine/physics/collider.h"

#include "engine/io/resources.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ColliderTest = EngineTest;

TEST_F(ColliderTest, QueriesSeeLiveCollidersWhereTheyStandNowNearestFirst) {
  const Ref<Collider> far = Object::Create("far")->Add<BoxCollider>(Vec2(2, 2));
  const Ref<Collider> near = Object::Create("near")->Add<CircleCollider>(1);
  // Results are ordered by z, so the collider at -5 comes before the one at 0, though it was
  // created later.
  near->object()->SetPosition({0, 0, -5});
  near->object()->layer = LayerNamed("Jam");
  EXPECT_THAT(physics::OverlapPoint({0, 0}), ElementsAre(near, far));
  // The point is 1.27 from the centre: outside the circle of radius 1, inside the square that
  // reaches 1 each way.
  EXPECT_THAT(physics::OverlapPoint({0.9f, 0.9f}), ElementsAre(far));
  EXPECT_THAT(physics::OverlapPoint({0, 0}, {MaskOf("Jam")}), ElementsAre(near));
  EXPECT_THAT(physics::OverlapPoint({0, 0}, {.depth = 1}), ElementsAre(far));

  near->SetEnabled(false);
  far->object()->SetPosition({5, 0, 0});
  // The box now spans x from 4 to 6, so a radius of 3.9 falls short and 4.1 touches it.
  EXPECT_THAT(physics::OverlapCircle({0, 0}, 3.9f), IsEmpty());
  EXPECT_THAT(physics::OverlapCircle({0, 0}, 4.1f), ElementsAre(far));
  // Upright, the query box reaches only 0.5 sideways; turned by 90 degrees it reaches 4.5, past
  // the edge at 4.
  EXPECT_THAT(physics::OverlapBox({0, 0}, {1, 9}, 0), IsEmpty());
  EXPECT_THAT(physics::OverlapBox({0, 0}, {1, 9}, 90), ElementsAre(far));
}

TEST_F(ColliderTest, ABoxWithoutASizeTakesItsSpritesBounds) {
  const Ref<Object> hand = Object::Create("hand");
  hand->Add<SpriteRenderer>(resources::LoadSprite("ui/hand", {0, 0}));
  hand->localScale = Vec3(2);
  const Rect bounds = hand->Add<BoxCollider>()->bounds();
  EXPECT_THAT(bounds.min(), Near(Vec2(0, 0)));
  EXPECT_THAT(bounds.max(), Near(Vec2(2.08f, 2.56f)));
}

TEST_F(ColliderTest, APolygonMayBeConcaveAndWoundEitherWay) {
  // The notch lies between x 1 and 2 above y 1. The point (1.5, 0) sits on a straight edge, a
  // corner that doesn't turn.
  std::vector<Vec2> cup{{0, 0}, {1.5f, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  for (int winding = 0; winding < 2; ++winding) {
    const auto polygon = Object::Create("cup")->Add<PolygonCollider>(cup);
    EXPECT_FALSE(polygon->Contains({1.5f, 2}));
    for (const Vec2& inside : {Vec2(0.5f, 2.9f), Vec2(1.5f, 0.5f), Vec2(2.5f, 2.9f)}) {
      EXPECT_TRUE(polygon->Contains(inside));
    }
    std::reverse(cup.begin(), cup.end());
  }
}

}  // namespace
}  // namespace quillomar
