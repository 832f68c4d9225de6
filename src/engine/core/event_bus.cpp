/*
 * Keeps one list of named receivers and passes a message to those that take it. Deliver copies the
 * matching listeners first, so a receiver may change the list while it runs. One that is removed
 * during the delivery is still called if its owner lives.
 */
#include "engine/core/event_bus.h"

#include <vector>

#include "engine/core/service.h"

namespace quillomar::bus {
namespace {

struct Listener {
  Ref<Entity> owner;
  Receiver receiver;
};

std::vector<Listener>& Listeners() { return Service<std::vector<Listener>>(); }

}  // namespace

void Listen(Ref<Entity> owner, Receiver receiver) {
  std::erase_if(Listeners(), [](const Listener& listener) { return !listener.owner; });
  Listeners().push_back({owner, std::move(receiver)});
}

void Deliver(const Message& message) {
  std::vector<Listener> snapshot;
  for (const Listener& listener : Listeners()) {
    if (listener.receiver.Takes(message)) snapshot.push_back(listener);
  }
  for (const Listener& listener : snapshot) {
    // The owner is tested at its turn, because an earlier receiver may have destroyed it.
    if (listener.owner) Guarded(listener.owner, [&] { listener.receiver.Receive(message); });
  }
}

void Remove(std::string_view name, Ref<Entity> owner) {
  std::erase_if(Listeners(), [&](const Listener& listener) {
    return listener.owner == owner && listener.receiver.name() == name;
  });
}

void RemoveAll() { Listeners().clear(); }

}  // namespace quillomar::bus
