/*
 * Finds what touches the object's colliders in each tick and compares it with the tick before:
 * exits are reported first, then enters and stays.
 */
#include "engine/physics/trigger_watcher.h"

#include <algorithm>

namespace quillomar {
namespace {

bool Holds(const Colliders& colliders, Ref<Collider> collider) {
  return std::ranges::find(colliders, collider) != colliders.end();
}

bool InContact(const Collider& a, const Collider& b) {
  return (a.isTrigger || b.isTrigger) &&
         std::ranges::any_of(a.pieces(), [&](const auto& piece) { return b.Overlaps(piece); });
}

}  // namespace

Colliders TriggerWatcher::FindContacts() const {
  Colliders contacts;
  for (const Ref<Collider>& own : object()->GetAll<Collider>()) {
    if (!own->enabled()) continue;
    const Rect around = own->bounds();
    // The upright bounds only narrow the search; InContact then tests the real pieces.
    for (const Ref<Collider>& other : physics::OverlapBox(around.center(), around.size(), 0)) {
      if (other->object() == object() || Holds(contacts, other)) continue;
      if (InContact(*own, *other)) contacts.push_back(other);
    }
  }
  return contacts;
}

void TriggerWatcher::PhysicsTick() {
  const Colliders now = FindContacts();
  // Stored before any callback runs, so a callback that disables the watcher leaves m_contacts
  // empty. The loops use local copies and check each Ref, since an earlier callback may have
  // destroyed it.
  const Colliders before = std::exchange(m_contacts, now);
  for (const Ref<Collider>& other : before) {
    if (other && !Holds(now, other)) OnTriggerExit2D(other);
  }
  for (const Ref<Collider>& other : now) {
    if (other) Holds(before, other) ? OnTriggerStay2D(other) : OnTriggerEnter2D(other);
  }
}

}  // namespace quillomar
