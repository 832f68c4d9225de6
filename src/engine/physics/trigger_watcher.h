#pragma once

#include "engine/physics/collider.h"

namespace quillomar {

/// Derive from it to hear, in each physics step, of the colliders that touch this object's own. Two
/// colliders are in contact while they overlap and at least one of them is a trigger.
class TriggerWatcher : public Component {
 public:
  virtual void OnTriggerEnter2D(Ref<Collider> /*other*/) {}
  /// In every step after the one that entered.
  virtual void OnTriggerStay2D(Ref<Collider> /*other*/) {}
  /// Not for a collider that was destroyed.
  virtual void OnTriggerExit2D(Ref<Collider> /*other*/) {}

  void PhysicsTick() override;
  void Disabled() override { m_contacts.clear(); }

 private:
  Colliders FindContacts() const;

  Colliders m_contacts;
};

}  // namespace quillomar
