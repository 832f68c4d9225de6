/*
 * Drives a component's life from its flags and its object's state. Refresh compares what the
 * component should be with what it was last told, and calls Created, Enabled or Disabled to close
 * the gap.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace quillomar {

Ref<Object> Component::object() const { return m_object; }
const std::string& Component::name() const { return m_object->name; }
std::string Component::Describe() const { return m_object->Describe(); }

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  // Before creation the flag is merely stored, and Refresh reads it when the object first becomes
  // active.
  if (m_created) Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (m_dying || !m_object->activeInHierarchy()) return 0;
  return routines::Start(this, std::move(routine));
}

void Component::Refresh() {
  World& world = World::Get();
  if (!m_created) {
    if (m_dying || !m_object->activeInHierarchy() || world.PutOffWhileAssembling(this)) return;
    // Set before the call, as m_live is below, so that a Refresh from inside the callback doesn't
    // make the same call again.
    m_created = true;
    Guarded(this, [this] { Created(); });
  }
  // Asked afresh, because Created may have changed any of it.
  const bool live = m_enabled && !m_dying && m_object->activeInHierarchy();
  if (live == m_live) return;
  m_live = live;
  if (live && !m_started) world.StartSoon(this);
  Guarded(this, [&] { live ? Enabled() : Disabled(); });
}

}  // namespace quillomar
