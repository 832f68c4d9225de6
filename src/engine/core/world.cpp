/*
 * Takes components from creation through start and per-frame calls to destruction. Creation waits
 * for the outermost Assemble to end, and the start waits for the next StartPending. Destruction
 * has two stages: hooks run and handles are retired at once, while the memory moves to a graveyard
 * that EndFrame empties. Hooks may add or destroy things at any of these points, which is why the
 * lists are swapped out or walked by index.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/service.h"

namespace quillomar {

World& World::Get() { return Service<World>(); }

void World::Assemble(const Callback& build) {
  ++m_assemblyDepth;
  Guarded({}, build);
  if (--m_assemblyDepth > 0) return;
  // The list is taken out first, so that a Refresh which assembles something fills and empties a
  // list of its own.
  for (const Ref<Component>& component : std::exchange(m_toCreate, {})) {
    if (component) component->Refresh();
  }
}

bool World::PutOffWhileAssembling(Component* component) {
  if (m_assemblyDepth > 0) m_toCreate.push_back(component);
  return m_assemblyDepth > 0;
}

void World::StartPending() {
  while (!m_toStart.empty()) {
    for (const Ref<Component>& component : std::exchange(m_toStart, {})) {
      if (!component || !component->m_live || component->m_started) continue;
      // Set before the hook, so that a component listed twice still starts once. What its hook
      // adds is started by the next round of the outer loop.
      component->m_started = true;
      Guarded(component, [&] { component->Started(); });
    }
  }
}

void World::Call(std::vector<Ref<Component>>& components, void (Component::*hook)()) {
  bool anyGone = false;
  // By index, because a hook may add components.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    anyGone |= !component;
    if (component && component->m_live && component->m_started) {
      Guarded(component, [&] { (component->*hook)(); });
    }
  }
  // Gone entries are dropped only after the loop, as erasing during it would shift the indices and
  // skip components.
  if (anyGone) std::erase_if(components, [](const Ref<Component>& ref) { return !ref; });
}

void World::DestroyNow(Ref<Entity> entity) {
  if (const auto object = entity.As<Object>()) DestroyObject(*object);
  if (const auto component = entity.As<Component>()) DestroyComponent(*component);
}

void World::DestroyObject(Object& object) {
  if (std::exchange(object.m_dying, true)) return;
  // Every goodbye is said while the whole subtree is still in place, and only then is anything
  // retired.
  for (const auto& component : object.GetAllInChildren<Component>(Include::Inactive)) {
    if (component) SayGoodbye(*component);
  }
  if (object.retired()) return;  // A goodbye took an ancestor with it.
  Retire(object);
  m_graveyard.push_back(object.TakeFromSiblings());
}

void World::DestroyComponent(Component& component) {
  if (component.m_dying) return;
  SayGoodbye(component);
  component.Retire();
  // Destroyed may have taken the whole object with it, but the graveyard still holds that object,
  // so `m_object` can be used here.
  auto& owned = component.m_object->m_components;
  const auto place = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
  m_graveyard.push_back(std::move(*place));
  owned.erase(place);
}

void World::SayGoodbye(Component& component) {
  // Marking it first keeps Destroyed to a single call even if the hook destroys its own component.
  // One that was never created gets no call.
  if (std::exchange(component.m_dying, true) || !component.m_created) return;
  component.Refresh();
  Guarded(&component, [&] { component.Destroyed(); });
}

void World::Retire(Object& object) {
  object.Retire();
  object.m_active = false;
  for (const auto& component : object.m_components) component->Retire();
  for (const auto& child : object.m_children) Retire(*child);
}

void World::EndFrame() {
  // By index, because one destruction may ask for another.
  for (std::size_t i = 0; i < m_doomed.size(); ++i) {
    // A delay of 0 is due at the end of the same frame. An entry that is not due stays in the list
    // for a later one.
    if (m_doomed[i].time <= clock::time() + clock::kSlack) DestroyNow(m_doomed[i].entity);
  }
  std::erase_if(m_doomed, [](const Doom& doom) { return !doom.entity; });
  m_graveyard.clear();
}

void Destroy(Ref<Entity> entity, float delay) {
  World::Get().DestroyAt(entity, clock::time() + delay);
}

void DestroyNow(Ref<Entity> entity) { World::Get().DestroyNow(entity); }

}  // namespace quillomar
