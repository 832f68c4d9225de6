#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace quillomar {

using Callback = std::function<void()>;

/// Names one listener of one event. 0 names none.
using ListenerId = int;

/// The listeners of an Event or a Poll. A listener dies with its owner.
template <class Result, class... Args>
class Listeners {
 public:
  using Function = std::function<Result(Args...)>;

  /// For scenes and templates: this listener stays when code removes all listeners.
  void Bind(Function function) {
    m_listeners.push_back({++m_lastId, {}, true, std::move(function)});
  }

  ListenerId Add(Ref<Entity> owner, Function function) {
    std::erase_if(m_listeners, [](const Listener& listener) { return !listener.alive(); });
    if (!function) return 0;
    m_listeners.push_back({++m_lastId, owner, false, std::move(function)});
    return m_lastId;
  }

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> ListenerId Add(Owner* owner, Method method) {
    return Add(owner, [=](Args... args) { return (owner->*method)(args...); });
  }

  bool hasListeners() const {
    for (const Listener& listener : m_listeners) {
      if (listener.alive()) return true;
    }
    return false;
  }

  void Remove(ListenerId id) {
    std::erase_if(m_listeners, [=](const Listener& listener) { return listener.id == id; });
  }
  void RemoveOwnedBy(Ref<Entity> owner) {
    std::erase_if(m_listeners, [=](const Listener& l) { return !l.bound && l.owner == owner; });
  }
  void RemoveAll() {
    std::erase_if(m_listeners, [](const Listener& listener) { return !listener.bound; });
  }

 protected:
  /// Goes over a snapshot, so a listener may add and remove listeners or destroy the event.
  template <class Visit>
  void ForEach(Visit visit) const {
    const std::vector<Listener> snapshot = m_listeners;
    for (const Listener& listener : snapshot) {
      if (listener.alive()) Guarded(listener.owner, [&] { visit(listener.function); });
    }
  }

 private:
  struct Listener {
    ListenerId id;
    Ref<Entity> owner;
    bool bound;
    Function function;

    bool alive() const { return bound || owner; }
  };

  std::vector<Listener> m_listeners;
  ListenerId m_lastId = 0;
};

/// Tells its listeners, in the order they were added.
template <class... Args>
class Event : public Listeners<void, Args...> {
 public:
  void Raise(Args... args) const {
    this->ForEach([&](const auto& listener) { listener(args...); });
  }
};

/// Asks its listeners a yes-or-no question.
template <class... Args>
class Poll : public Listeners<bool, Args...> {
 public:
  /// The last listener's answer, or yes when nobody listens.
  bool Allows(Args... args) const {
    bool answer = true;
    this->ForEach([&](const auto& listener) { answer = listener(args...); });
    return answer;
  }
};

}  // namespace quillomar
