/*
 * Plays simulated time and checks where bodies end up: in free fall, after being moved by hand,
 * while disabled and while joined by a hinge. Positions are read from the objects, which the
 * simulation moves. Tolerances stand where the result depends on the time step.
 */
#include "engine/physics/rigid_body.h"

#include "support/engine_test.h"

namespace quillomar {
namespace {

class RigidBodyTest : public EngineTest {
 protected:
  static Ref<RigidBody> AddBody(Vec3 position) {
    const Ref<Object> object = Object::Create("Body");
    object->SetPosition(position);
    return object->Add<RigidBody>();
  }
};

TEST_F(RigidBodyTest, FallsWhileEnabledAndStartsFromRestWhereItIsPut) {
  const Ref<RigidBody> body = AddBody({1, 0, 3});
  const Ref<Object> stone = body->object();
  Play(1);
  EXPECT_NEAR(stone->position().y, -5, 0.2);
  // Moving the object must also drop its speed. If the first second's speed were kept, the next
  // one would end near -15 instead of -5.
  stone->SetPosition({2, 0, 3});
  Play(1);
  EXPECT_NEAR(stone->position().y, -5, 0.2);
  EXPECT_EQ(stone->position().z, 3);

  body->SetEnabled(false);
  const Vec3 resting = stone->position();
  Play(1);
  EXPECT_EQ(stone->position(), resting);
}

TEST_F(RigidBodyTest, AHingeSwingsItsBodyUntilTheOtherOneIsGone) {
  const Ref<RigidBody> peg = AddBody({0, 0, 0});
  const Ref<Object> bob = AddBody({1, 0, 0})->object();
  // The peg pulls up as hard as the bob pulls down, so the two whirl about their middle.
  peg->gravityScale = -1;
  const Ref<HingeJoint> hinge = bob->Add<HingeJoint>();
  hinge->connectedBody = peg;
  // In the bob's own space this point falls on the peg, one unit to its left, so the gap stays 1.
  hinge->anchor = {-1, 0};
  const auto gap = [&] { return glm::distance(bob->position(), peg->object()->position()); };
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    ASSERT_NEAR(gap(), 1, 0.02);
  }
  EXPECT_NE(bob->eulerAngles().z, 0);

  hinge->autoConfigureConnectedAnchor = false;
  hinge->anchor = {-2, 0};
  Play(0.5f);
  EXPECT_NEAR(gap(), 2, 0.02);

  Destroy(peg->object());
  // Three seconds of free fall from rest cover about 44 units, which leaves a wide margin for the
  // speed left from the swing.
  Play(3);
  EXPECT_LT(bob->position().y, -20);
}

}  // namespace
}  // namespace quillomar
