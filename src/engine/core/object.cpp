/*
 * Keeps the tree of objects and carries messages to their components. One list owns each object,
 * its parent's children or the world's roots, and siblings() picks that list from m_parent, so
 * m_parent may change only while the object is out of its list. m_active caches whether the object
 * and its ancestors are all switched on; RefreshActive has to follow a change of m_activeSelf or
 * m_parent to carry it down the tree.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace quillomar {

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  std::unique_ptr<Object> made(new Object(std::move(name)));
  Object* object = made.get();
  object->m_parent = parent.get();
  object->m_active = !parent || parent->m_active;
  object->siblings().push_back(std::move(made));
  return object;
}

std::string Object::Describe() const { return m_parent ? m_parent->Describe() + "/" + name : name; }

void Object::SetActive(bool active) {
  m_activeSelf = active;
  RefreshActive();
}

// Every flag changes before any component hears of it, so each sees the hierarchy as it now is.
void Object::RefreshActive() {
  // Held as Refs because a component may be gone by its turn, and is then skipped.
  std::vector<Ref<Component>> affected;
  MarkActive(affected);
  for (const Ref<Component>& component : affected) {
    if (component) component->Refresh();
  }
}

void Object::MarkActive(std::vector<Ref<Component>>& affected) {
  // An unchanged result ends the walk, as nothing below can have changed either: a child switched
  // off by itself stays inactive when its parent comes on.
  const bool active = m_activeSelf && (!m_parent || m_parent->m_active);
  if (active == m_active) return;
  m_active = active;
  for (const auto& component : m_components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : m_children) child->MarkActive(affected);
}

std::vector<std::unique_ptr<Object>>& Object::siblings() const {
  return m_parent ? m_parent->m_children : World::Get().roots;
}

std::unique_ptr<Object> Object::TakeFromSiblings() {
  const auto place = siblings().begin() + siblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  siblings().erase(place);
  return self;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
  if (parent.get() == m_parent) return;
  // A cycle would leave the subtree owning itself, and every walk up to the root would never end.
  if (parent && parent->IsWithin(this)) throw std::logic_error(name + " cannot go inside itself");
  // These are computed through m_parent, so they must be read before it changes.
  const Vec3 oldPosition = position();
  const Vec3 oldAngles = eulerAngles();
  const Vec3 oldParentScale = m_parent ? m_parent->worldScale() : Vec3(1);

  std::unique_ptr<Object> self = TakeFromSiblings();
  m_parent = parent.get();
  siblings().push_back(std::move(self));

  if (keep == Keep::World) {
    SetPosition(oldPosition);
    SetEulerAngles(oldAngles);
    const Vec3 parentScale = m_parent ? m_parent->worldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // Keeps the product of the scales: from a parent of scale 2 to one of scale 4, a local 1
      // becomes 0.5. An axis that the new parent scales to 0 keeps its local scale.
      if (parentScale[axis] != 0) localScale[axis] *= oldParentScale[axis] / parentScale[axis];
    }
  }
  RefreshActive();
}

Ref<Object> Object::child(int index) const {
  return index >= 0 && index < childCount() ? m_children[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::children() const {
  std::vector<Ref<Object>> snapshot;
  for (const auto& child : m_children) snapshot.push_back(child.get());
  return snapshot;
}

Ref<Object> Object::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  // Siblings may share a name, so a match whose own children lack the rest of the path does not
  // end the search.
  for (const auto& child : m_children) {
    if (child->name != path.substr(0, slash)) continue;
    if (const Ref<Object> found = child->Find(rest)) return found;
  }
  return {};
}

bool Object::IsWithin(Ref<Object> ancestor) const {
  return this == ancestor.get() || (m_parent && m_parent->IsWithin(ancestor));
}

int Object::siblingIndex() const {
  const auto place = std::ranges::find(siblings(), this, &std::unique_ptr<Object>::get);
  return static_cast<int>(place - siblings().begin());
}

// The index counts places after the object has been taken out: in A, B, C, moving A to 1 gives B,
// A, C.
void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = TakeFromSiblings();
  const int place = std::clamp(index, 0, static_cast<int>(siblings().size()));
  siblings().insert(siblings().begin() + place, std::move(self));
}

// The size still counts the object itself, so it is one too high and the clamp brings it to the
// end.
void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }

Ref<Object> Object::Copy(Ref<Object> parent) const {
  // Listed before the copy exists. When `parent` is this object, the copy becomes its child and
  // would otherwise be copied into itself.
  const std::vector<Ref<Object>> originals = children();
  const Ref<Object> copy = Create(name, parent);
  Assemble([&] {
    copy->tag = tag;
    copy->layer = layer;
    copy->localScale = localScale;
    copy->anchorMin = anchorMin;
    copy->anchorMax = anchorMax;
    copy->pivot = pivot;
    copy->sizeDelta = sizeDelta;
    // The offset from the anchors is copied, not the local position, which depends on the parent's
    // size and pivot.
    copy->m_offset = m_offset;
    copy->m_eulerAngles = m_eulerAngles;
    // The copy has no components or children yet, so this only settles its flags.
    copy->SetActive(m_activeSelf);
    for (const auto& component : m_components) component->CopyTo(*copy);
    for (const Ref<Object>& child : originals) child->Copy(copy);
  });
  return copy;
}

void Object::Attach(std::unique_ptr<Component> owned, Ticks ticks) {
  Component* component = m_components.emplace_back(std::move(owned)).get();
  component->m_object = this;
  World& world = World::Get();
  if (ticks.physics) world.physicsTickers.push_back(component);
  if (ticks.frame) world.tickers.push_back(component);
  if (ticks.animation) world.animationTickers.push_back(component);
  if (ticks.late) world.lateTickers.push_back(component);
  component->Refresh();
}

std::vector<Component*> Object::ComponentsInChildren(Include include) const {
  std::vector<Component*> found;
  const auto collect = [&](const auto& self, const Object& object) -> void {
    for (const auto& component : object.m_components) found.push_back(component.get());
    for (const auto& child : object.m_children) {
      // Tests the child's own switch, not m_active, so a search that starts inside an inactive
      // branch still finds what is on below its start.
      if (child->m_activeSelf || include == Include::Inactive) self(self, *child);
    }
  };
  collect(collect, *this);
  return found;
}

bool Object::Deliver(const Message& message) {
  if (!m_active) return false;
  bool taken = false;
  // A snapshot of Refs, since a receiver may add or destroy components while the loop runs.
  for (const Ref<Component>& component : GetAll<Component>()) {
    if (!component) continue;
    for (const Receiver& receiver : component->m_receivers) {
      if (!receiver.Takes(message)) continue;
      // Set before the call, so a receiver that throws still counts as having taken the message.
      // Each component takes it at most once, through its first matching receiver.
      taken = true;
      Guarded(component, [&] { receiver.Receive(message); });
      break;
    }
  }
  return taken;
}

void Object::ReportNoReceiver(std::string_view message) const {
  log::Error(Describe() + ": nothing takes the message " + std::string(message));
}

}  // namespace quillomar
