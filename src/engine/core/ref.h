#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>

namespace quillomar {

class Entity;

namespace detail {

struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  auto operator<=>(const Handle&) const = default;
};

Entity* Resolve(Handle handle);
[[noreturn]] void ThrowEmptyRef(const std::type_info& ref);
void ReportFailure(Handle culprit, const std::exception& failure);

}  // namespace detail

/// What a Ref can refer to: an object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  /// How the log names it, such as "Canvas/NextBtn".
  virtual std::string Describe() const = 0;
  /// How many objects and components are alive.
  static std::size_t liveCount();

 protected:
  Entity();
  /// From here on every Ref to it reads as empty, although its memory may linger.
  void Retire();
  bool retired() const { return detail::Resolve(m_handle) == nullptr; }

 private:
  template <class>
  friend class Ref;
  detail::Handle m_handle;
};

/// A handle that reads as empty once its target is destroyed. Using an empty one throws, which the
/// engine catches at the callback that it made. T may be incomplete until the handle is used.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) m_handle = static_cast<const Entity*>(target)->m_handle;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : m_handle(other.handle()) {}

  /// Null when empty. The pointer is good until the end of the frame.
  T* get() const { return static_cast<T*>(detail::Resolve(m_handle)); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) detail::ThrowEmptyRef(typeid(Ref));
    return target;
  }
  explicit operator bool() const { return detail::Resolve(m_handle) != nullptr; }

  /// The same target as another type; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  /// Identity and order outlast the target, so a Ref can be the key of a map.
  bool operator==(const Ref&) const = default;
  bool operator<(const Ref& other) const { return m_handle < other.m_handle; }
  /// Ask `!ref` instead, which knows about destroyed targets.
  bool operator==(std::nullptr_t) const = delete;

  detail::Handle handle() const { return m_handle; }

 private:
  detail::Handle m_handle;
};

/// Calls game code on behalf of `culprit`. What it throws is logged, and play goes on.
template <class Call>
void Guarded(Ref<Entity> culprit, Call&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    detail::ReportFailure(culprit.handle(), failure);
  }
}

}  // namespace quillomar
