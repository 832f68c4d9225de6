/*
 * Finds or creates the scene's scheduler; Created records the first one, and a later one destroys
 * its own object.
 */
#include "shell/scheduler.h"

#include "engine/core/object.h"

namespace quillomar {

Ref<Scheduler> Scheduler::Instance() {
  return m_instance ? m_instance : Object::Create("Scheduler")->Add<Scheduler>();
}

void Scheduler::Created() {
  if (m_instance) return Destroy(object());
  object()->name = "[Scheduler]";
  m_instance = this;
}

}  // namespace quillomar
