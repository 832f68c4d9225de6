#pragma once

#include "engine/core/message.h"

/// Events by name, for senders and listeners that know nothing of each other. A listener hears an
/// event when the argument types match its own, and dies with its owner.
namespace quillomar::bus {

void Listen(Ref<Entity> owner, Receiver receiver);
void Deliver(const Message& message);

/// `listener` is a method of the owner, or a lambda.
template <class Owner, class Listener>
void Listen(std::string name, Owner* owner, Listener listener) {
  if constexpr (std::is_member_function_pointer_v<Listener>) {
    Listen(owner, Receiver(std::move(name), owner, listener));
  } else {
    Listen(owner, Receiver(std::move(name), std::function(std::move(listener))));
  }
}

template <class... Args>
void Dispatch(std::string_view name, const Args&... args) {
  Deliver({name, detail::Parcel<const Args&...>(args...)});
}

void Remove(std::string_view name, Ref<Entity> owner);
void RemoveAll();

}  // namespace quillomar::bus
