#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "engine/core/ref.h"

namespace quillomar {

namespace detail {

/// The type that an argument travels as: text as std::string, a pointer to an entity as a Ref.
template <class T>
struct Carried {
  using Type = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
};
template <std::derived_from<Entity> T>
struct Carried<T*> {
  using Type = Ref<T>;
};
template <class... Args>
using Parcel = std::tuple<typename Carried<std::decay_t<Args>>::Type...>;

}  // namespace detail

/// A name with typed arguments, on its way to the components of an object or over the event bus.
struct Message {
  std::string_view name;
  const std::type_info& type;
  const void* parcel;

  template <class... Args>
  Message(std::string_view name, const std::tuple<Args...>& parcel)
      : name(name), type(typeid(parcel)), parcel(&parcel) {}
};

/// Takes the messages of one name whose argument types are those of its function.
class Receiver {
 public:
  template <class... Args>
  Receiver(std::string name, std::function<void(Args...)> function)
      : m_name(std::move(name)),
        m_type(&typeid(detail::Parcel<Args...>)),
        m_call([function = std::move(function)](const void* parcel) {
          std::apply(function, *static_cast<const detail::Parcel<Args...>*>(parcel));
        }) {}

  template <class Owner, class Class, class Result, class... Args>
  Receiver(std::string name, Owner* owner, Result (Class::*method)(Args...))
      : Receiver(std::move(name),
                 std::function<void(Args...)>([=](Args... args) { (owner->*method)(args...); })) {}

  const std::string& name() const { return m_name; }
  bool Takes(const Message& message) const {
    return message.name == m_name && message.type == *m_type;
  }
  void Receive(const Message& message) const { m_call(message.parcel); }

 private:
  std::string m_name;
  const std::type_info* m_type;
  std::function<void(const void*)> m_call;
};

}  // namespace quillomar
