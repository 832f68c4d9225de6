/*
 * Passes on trigger contacts of objects that own a listened collider. Enter, stay and exit look up
 * the visitor's object in the list and raise the plain event, then the one with both objects, for
 * each match. Only enter can be limited to once.
 */
#include "interaction/trigger_listener.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"

namespace quillomar {

void TriggerListener::Started() {
  for (const Ref<Collider>& collider : targetListenColliders) addCollider(collider);
}

void TriggerListener::addCollider(Ref<Collider> col) {
  m_targetListenColliders.push_back(col);
  // Adding a collider again clears its mark, so it may enter once more.
  if (triggerOnce) triggerStatus[col] = false;
}

void TriggerListener::removeListenCollider(Ref<Collider> collider) {
  std::erase(m_targetListenColliders, collider);
}

Colliders TriggerListener::ListenedOn(Ref<Object> other) const {
  Colliders listened = m_targetListenColliders;
  // Matches by object, so contact through another collider of the same object counts too. Empty
  // references drop out.
  std::erase_if(listened, [=](Ref<Collider> c) { return !c || c->object() != other; });
  return listened;
}

void TriggerListener::OnTriggerEnter2D(Ref<Collider> other) {
  log::Debug("OnTriggerEnter2D");
  const Ref<Object> visitor = other->object();
  const std::string visitorName = visitor->name;
  for (const Ref<Collider>& listened : ListenedOn(visitor)) {
    log::Debug("OnTriggerEnter2D: " + visitorName);
    // Marks the collider and answers the old mark: false on the first contact, which goes on, and
    // true later, which is skipped.
    if (triggerOnce && std::exchange(triggerStatus[listened], true)) continue;
    callBack.onTriggerEnter2D.Raise();
    callBack2O.onTriggerEnter2D.Raise(visitor, object());
  }
}

void TriggerListener::OnTriggerStay2D(Ref<Collider> other) {
  Relay(other->object(), "OnTriggerStay2D", callBack.onTriggerStay2D, callBack2O.onTriggerStay2D);
}

void TriggerListener::OnTriggerExit2D(Ref<Collider> other) {
  Relay(other->object(), "OnTriggerExit2D", callBack.onTriggerExit2D, callBack2O.onTriggerExit2D);
}

void TriggerListener::Relay(Ref<Object> other, std::string_view what, const Event<>& plain,
                            const ObjectEvent2& withObjects) const {
  const std::string line = fmt::format("{}: {}", what, other->name);
  // Two listened colliders on one object raise the events twice. The count is taken once, so
  // listeners may change the list meanwhile.
  for (std::size_t left = ListenedOn(other).size(); left > 0; --left) {
    log::Debug(line);
    plain.Raise();
    withObjects.Raise(other, object());
  }
}

}  // namespace quillomar
