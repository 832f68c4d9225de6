#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace quillomar {

/// Owns every object and takes components through their lives. Only the engine uses it directly.
class World {
 public:
  static World& Get();

  std::vector<std::unique_ptr<Object>> roots;
  /// The components that override each per-frame call, in the order they were added.
  std::vector<Ref<Component>> physicsTickers, tickers, animationTickers, lateTickers;

  /// Runs `build`, and only then creates the components that it added.
  void Assemble(const Callback& build);
  /// True when something is being assembled; `component` is then created after it.
  bool PutOffWhileAssembling(Component* component);

  void StartSoon(Component* component) { m_toStart.push_back(component); }
  void StartPending();
  /// Calls `hook` on those of `components` that are enabled and started.
  static void Call(std::vector<Ref<Component>>& components, void (Component::*hook)());

  void DestroyAt(Ref<Entity> entity, double time) { m_doomed.push_back({entity, time}); }
  void DestroyNow(Ref<Entity> entity);
  /// Destroys what is due, and frees the memory of all that was destroyed in this frame.
  void EndFrame();

 private:
  struct Doom {
    Ref<Entity> entity;
    double time;
  };

  void DestroyObject(Object& object);
  void DestroyComponent(Component& component);
  static void SayGoodbye(Component& component);
  static void Retire(Object& object);

  int m_assemblyDepth = 0;
  std::vector<Ref<Component>> m_toCreate;
  std::vector<Ref<Component>> m_toStart;
  std::vector<Doom> m_doomed;
  std::vector<std::unique_ptr<Entity>> m_graveyard;
};

}  // namespace quillomar
