/*
 * Moves RigidBody objects by stepping a private Box2D world. Components register themselves on
 * creation, and their Box2D counterparts are made and destroyed inside Step. Each step drops
 * outdated joints, copies object poses into bodies, joins bodies, advances the world and writes
 * the poses back. That order matters, as joints hold pointers to bodies and a new joint needs both
 * bodies in place.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/service.h"

namespace quillomar {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

/// Keeps a Box2D world in line with the components. A body or a joint exists only while all that it
/// stands for is active and enabled.
class Simulation {
 public:
  void Add(Ref<RigidBody> owner) { m_bodies.push_back({owner}); }
  void Add(Ref<HingeJoint> owner) { m_hinges.push_back({owner}); }

  void Step() {
    if (m_bodies.empty()) return;
    // Joints go before their bodies, or Box2D would free them behind our back.
    for (Hinge& hinge : m_hinges) DropIfStale(hinge);
    for (Body& body : m_bodies) ReadObject(body);
    // Entries of destroyed components go only now, since the passes above need them to free the
    // joint or body they still hold.
    std::erase_if(m_hinges, [](const Hinge& hinge) { return !hinge.owner; });
    std::erase_if(m_bodies, [](const Body& body) { return !body.owner; });
    for (Hinge& hinge : m_hinges) Connect(hinge);

    m_world.Step(clock::kPhysicsStep, kVelocityIterations, kPositionIterations);
    for (Body& body : m_bodies) WriteObject(body);
  }

 private:
  struct Body {
    Ref<RigidBody> owner;
    b2Body* body = nullptr;
    /// The x, y and angle at which the last step left the object.
    Vec3 left{0, 0, 0};
  };
  struct Hinge {
    Ref<HingeJoint> owner;
    b2RevoluteJoint* joint = nullptr;
  };

  static Vec3 PoseOf(const Object& object) {
    return {Vec2(object.position()), object.eulerAngles().z};
  }

  b2Body* LiveBody(Ref<RigidBody> owner) const {
    // A body that has just been switched off already counts as missing here, so its joint is
    // dropped before ReadObject destroys it. An active owner must be in m_bodies, which its
    // Created sees to.
    if (!owner || !owner->isActiveAndEnabled()) return nullptr;
    return std::ranges::find(m_bodies, owner, &Body::owner)->body;
  }

  /// The joint that a hinge asks for now. It lacks a body when there can be none.
  b2RevoluteJointDef Wanted(Ref<HingeJoint> hinge) const {
    b2RevoluteJointDef wanted;
    if (!hinge || !hinge->isActiveAndEnabled()) return wanted;
    wanted.bodyA = LiveBody(hinge->connectedBody);
    wanted.bodyB = LiveBody(hinge->object()->Get<RigidBody>());
    wanted.localAnchorA = ToBox2D(hinge->connectedAnchor);
    wanted.localAnchorB = ToBox2D(hinge->anchor);
    return wanted;
  }

  void DropIfStale(Hinge& hinge) {
    if (!hinge.joint) return;
    // An inactive or destroyed hinge wants null bodies, which never match those of a joint. A
    // changed anchor also mismatches, and Connect then builds the joint anew.
    const b2RevoluteJointDef wanted = Wanted(hinge.owner);
    if (wanted.bodyA != hinge.joint->GetBodyA() || wanted.bodyB != hinge.joint->GetBodyB() ||
        wanted.localAnchorA != hinge.joint->GetLocalAnchorA() ||
        wanted.localAnchorB != hinge.joint->GetLocalAnchorB()) {
      m_world.DestroyJoint(std::exchange(hinge.joint, nullptr));
    }
  }

  void Connect(Hinge& hinge) {
    if (hinge.joint) return;
    b2RevoluteJointDef wanted = Wanted(hinge.owner);
    if (!wanted.bodyA || !wanted.bodyB || wanted.bodyA == wanted.bodyB) return;
    if (hinge.owner->autoConfigureConnectedAnchor) {
      // The pin is the hinge's anchor in the world, restated in the other body's frame. With
      // unturned bodies, B at (2, 0), its anchor (0, 1) and A at (2, 5), the pin is (2, 1) and A's
      // anchor (0, -4).
      const b2Vec2 pin = wanted.bodyB->GetWorldPoint(wanted.localAnchorB);
      wanted.localAnchorA = wanted.bodyA->GetLocalPoint(pin);
      // DropIfStale compares this field with the joint. Without the write-back, a differing value
      // would have the joint rebuilt in every step.
      hinge.owner->connectedAnchor = FromBox2D(wanted.localAnchorA);
    }
    hinge.joint = static_cast<b2RevoluteJoint*>(m_world.CreateJoint(&wanted));
  }

  b2Body* CreateBody() {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // Setting the gravity scale does not wake a sleeping Box2D body, so a change would go
    // unnoticed.
    definition.allowSleep = false;
    b2Body* body = m_world.CreateBody(&definition);
    // The body has no fixtures, from which Box2D would work out its mass. Without a moment of
    // inertia it could not turn.
    const b2MassData mass{.mass = 1, .center = {0, 0}, .I = 1};
    body->SetMassData(&mass);
    return body;
  }

  void ReadObject(Body& entry) {
    if (!entry.owner || !entry.owner->isActiveAndEnabled()) {
      if (entry.body) m_world.DestroyBody(std::exchange(entry.body, nullptr));
      return;
    }
    const Vec3 pose = PoseOf(*entry.owner->object());
    // A pose other than the one last written means that something else moved the object. The body
    // follows and loses its speed, as does one made afresh after being disabled.
    if (!entry.body || pose != entry.left) {
      if (!entry.body) entry.body = CreateBody();
      entry.body->SetTransform(ToBox2D(pose), Radians(pose.z));
      entry.body->SetLinearVelocity({0, 0});
      entry.body->SetAngularVelocity(0);
    }
    entry.body->SetGravityScale(entry.owner->gravityScale);
  }

  static void WriteObject(Body& entry) {
    if (!entry.body) return;
    Object& object = *entry.owner->object();
    object.SetPosition({FromBox2D(entry.body->GetPosition()), object.position().z});
    // Dividing by the radians in one degree gives degrees. The other two angles, like z above,
    // keep the object's own values.
    object.SetEulerAngles({Vec2(object.eulerAngles()), entry.body->GetAngle() / Radians(1)});
    // Read back from the object, not from the body: any difference, even by rounding, would look
    // like a move by hand in the next step and stop the body.
    entry.left = PoseOf(object);
  }

  b2World m_world{{0, -kGravity}};
  std::vector<Body> m_bodies;
  std::vector<Hinge> m_hinges;
};

}  // namespace

void RigidBody::Created() { Service<Simulation>().Add(Ref(this)); }
void HingeJoint::Created() { Service<Simulation>().Add(Ref(this)); }
void physics::Step() { Service<Simulation>().Step(); }

}  // namespace quillomar
