#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace quillomar {

/// Whether re-parenting leaves an object where it is on screen or keeps its local placement.
enum class Keep { World, Local };
/// Whether a search also goes into inactive objects.
enum class Include { Active, Inactive };

/// A node of the scene: a placement, ordered children and components.
///
/// Every object also has a rectangle, which is what lays out the UI. It hangs from anchors in the
/// parent's rectangle. By default it has no size and hangs from the centre, so that outside a
/// canvas the anchored position and the local position are one and the same.
class Object final : public Entity {
 public:
  /// Makes an active object, the last child of `parent` or a root of the scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = {});

  std::string name;
  std::string tag;
  int layer = 0;
  /// A persistent root, with all below it, survives scene loads.
  bool persistent = false;

  std::string Describe() const override;

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_active; }
  void SetActive(bool active);

  // ---- Family

  Ref<Object> parent() const { return m_parent; }
  /// An empty parent makes it a root. It becomes the last child.
  void SetParent(Ref<Object> parent, Keep keep = Keep::World);
  int childCount() const { return static_cast<int>(m_children.size()); }
  /// Empty when there is no such child.
  Ref<Object> child(int index) const;
  /// A snapshot, safe to loop over while children come and go.
  std::vector<Ref<Object>> children() const;
  /// Without the copy, for walks that change nothing.
  const std::vector<std::unique_ptr<Object>>& childrenInPlace() const { return m_children; }
  /// The descendant at a path such as "ScrollBar/Viewport", active or not; itself for "".
  Ref<Object> Find(std::string_view path);
  /// True for the object itself too.
  bool IsWithin(Ref<Object> ancestor) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// A copy with its children, and with those components that can be copied.
  Ref<Object> Copy(Ref<Object> parent = {}) const;

  // ---- Placement; angles are degrees

  Vec3 localScale{1, 1, 1};

  Vec3 localPosition() const { return m_offset + Vec3(AnchorPoint(), 0); }
  void SetLocalPosition(Vec3 position) { m_offset = position - Vec3(AnchorPoint(), 0); }
  /// Each within [0, 360).
  Vec3 localEulerAngles() const { return m_eulerAngles; }
  void SetLocalEulerAngles(Vec3 angles);

  Vec3 position() const;
  void SetPosition(Vec3 position);
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 angles);
  /// The product of the local scales from here to the root.
  Vec3 worldScale() const;

  Affine localToParent() const;
  Affine localToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return localToWorld().Point(local); }
  /// Along an axis that is scaled to nothing, the answer is 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  // ---- Rectangle

  /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with it.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// Where in its own rectangle the object's origin lies.
  Vec2 pivot{0.5f, 0.5f};
  /// The size, less what the anchors span.
  Vec2 sizeDelta{0, 0};

  /// From the anchors to the pivot.
  Vec2 anchoredPosition() const { return m_offset; }
  void SetAnchoredPosition(Vec2 position) { m_offset = {position, m_offset.z}; }
  Vec2 size() const;
  /// In local space.
  Rect rect() const;
  /// Hangs the rectangle from one point of the parent's, such as {0, 1} for its top left.
  void AnchorAt(Vec2 anchor, Vec2 anchoredPosition);
  /// Makes the rectangle follow the whole of the parent's.
  void Stretch();

  // ---- Components; look-ups go in the order added, children depth first

  /// Outside a scene, a template or Assemble, an active object's component is created at once.
  template <std::derived_from<Component> T, class... Args>
  Ref<T> Add(Args&&... args);

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : m_components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    for (const auto& component : m_components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
  }
  /// Its own components, and those of its descendants that are not switched off below it.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) const {
    std::vector<Ref<T>> found;
    for (Component* component : ComponentsInChildren(include)) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  template <class T>
  Ref<T> GetInChildren(Include include = Include::Active) const {
    const std::vector<Ref<T>> found = GetAllInChildren<T>(include);
    return found.empty() ? Ref<T>() : found.front();
  }
  /// Its own, or else the nearest ancestor's.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !m_parent ? found : m_parent->GetInParents<T>();
  }
  /// Without a copy, for walks that change nothing.
  const std::vector<std::unique_ptr<Component>>& componentsInPlace() const { return m_components; }

  // ---- Messages go by name and argument types to every component of an active object

  /// Answers whether anybody took it.
  template <class... Args>
  bool SendMessage(std::string_view message, const Args&... args) {
    return Deliver({message, detail::Parcel<const Args&...>(args...)});
  }
  /// Logs an error when nobody takes it.
  template <class... Args>
  void SendRequiredMessage(std::string_view message, const Args&... args) {
    if (!SendMessage(message, args...)) ReportNoReceiver(message);
  }

 private:
  friend class World;

  /// Which per-frame calls a component overrides. The others are not made.
  struct Ticks {
    bool physics, frame, animation, late;
  };

  explicit Object(std::string name) : name(std::move(name)) {}
  void Attach(std::unique_ptr<Component> component, Ticks ticks);
  std::vector<Component*> ComponentsInChildren(Include include) const;
  bool Deliver(const Message& message);
  void ReportNoReceiver(std::string_view message) const;
  std::vector<std::unique_ptr<Object>>& siblings() const;
  std::unique_ptr<Object> TakeFromSiblings();
  void RefreshActive();
  void MarkActive(std::vector<Ref<Component>>& affected);
  Vec2 AnchorPoint() const;

  Object* m_parent = nullptr;
  std::vector<std::unique_ptr<Object>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  Vec3 m_offset{0, 0, 0};
  Vec3 m_eulerAngles{0, 0, 0};
  bool m_activeSelf = true;
  bool m_active = true;
  bool m_dying = false;
};

template <std::derived_from<Component> T, class... Args>
Ref<T> Object::Add(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  const Ref<T> ref = component.get();
  // A hook that is still Component's own has Component's type. Any other is an override.
  using Inherited = void (Component::*)();
  // clang-format off
  Attach(std::move(component), {!requires { { &T::PhysicsTick } -> std::same_as<Inherited>; },
                                !requires { { &T::Tick } -> std::same_as<Inherited>; },
                                !requires { { &T::AnimationTick } -> std::same_as<Inherited>; },
                                !requires { { &T::LateTick } -> std::same_as<Inherited>; }});
// clang-format on
return ref;
}

/// A parameter that takes an object, or a component in place of its object.
struct ObjectOf : Ref<Object> {
  ObjectOf(Ref<Object> object) : Ref(object) {}
  ObjectOf(Object* object) : Ref(object) {}
  ObjectOf(const Component* component) : Ref(component->object()) {}
  template <std::derived_from<Component> T>
  ObjectOf(Ref<T> component) : Ref(component->object()) {}
};

/// Destroys an object or a component at the end of the frame in which `delay` seconds of game time
/// have passed. An empty handle is passed over.
void Destroy(Ref<Entity> entity, float delay = 0);
/// Handles read as empty when this returns. The memory stays until the end of the frame, so a
/// component may destroy itself.
void DestroyNow(Ref<Entity> entity);

}  // namespace quillomar
