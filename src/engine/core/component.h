#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace quillomar {

class Object;

/// A behaviour on an object. Make one with Object::Add.
class Component : public Entity {
 public:
  Ref<Object> object() const;
  const std::string& name() const;
  std::string Describe() const override;

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object, and told so.
  bool isActiveAndEnabled() const { return m_live; }

  /// Runs `routine` at once up to its first wait; not at all when the object is inactive. It ends
  /// when this component is destroyed or its object deactivated, but not when it is only disabled.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id) { routines::Stop(id); }
  void StopAllRoutines() { routines::StopOwnedBy(this); }

  /// When the object is first active, once its scene or template is wholly built; enabled or not.
  virtual void Created() {}
  virtual void Enabled() {}
  /// Before the first tick, and never inside the call that made the component.
  virtual void Started() {}
  virtual void PhysicsTick() {}
  virtual void Tick() {}
  /// With the tweens, for what animates by itself.
  virtual void AnimationTick() {}
  virtual void LateTick() {}
  virtual void FocusChanged(bool /*focused*/) {}
  virtual void Disabled() {}
  /// Only if Created ran. Handles to the object and its other components still work here.
  virtual void Destroyed() {}
  /// Adds its like to `copy` when the object is copied. Most components are left out of a copy.
  virtual void CopyTo(Object& /*copy*/) const {}

 protected:
  /// Answers the message `name` with a method or a lambda. Call it in the constructor.
  template <class Class, class Result, class... Args>
  void OnMessage(std::string name, Result (Class::*method)(Args...)) {
    m_receivers.emplace_back(std::move(name), static_cast<Class*>(this), method);
  }
  template <class Lambda>
  void OnMessage(std::string name, Lambda lambda) {
    m_receivers.emplace_back(std::move(name), std::function(std::move(lambda)));
  }

 private:
  friend class Object;
  friend class World;

  /// Brings the component in line with its flag and its object's, calling what is due.
  void Refresh();

  Object* m_object = nullptr;
  std::vector<Receiver> m_receivers;
  bool m_enabled = true;
  bool m_created = false;
  bool m_live = false;
  bool m_started = false;
  bool m_dying = false;
};

}  // namespace quillomar
