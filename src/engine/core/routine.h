#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace quillomar {

/// The moments of a frame at which waiting routines may go on.
enum class Phase { PhysicsStep, Frame, AfterTweens, EndOfFrame };

/// What a routine awaits: the next `phase` at which `ready`, if there is one, answers true.
struct [[nodiscard]] Wait {
  Phase phase;
  std::function<bool()> ready;

  Wait(Phase phase, std::function<bool()> ready) : phase(phase), ready(std::move(ready)) {}
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}
};

/// Seconds of game time. Even 0 puts the rest off to a later frame.
Wait Seconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait NextPhysicsStep();

/// A coroutine that does nothing until a component starts it or another routine awaits it.
///
/// Take arguments by value, and never write one as a capturing lambda: both would dangle after the
/// first wait. g++ 12 destroys twice a capturing lambda, or a braced aggregate that owns memory,
/// written inside a co_await expression, so give such a value a name on the line before.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(
          std::coroutine_handle<promise_type> done) const noexcept {
        return done.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
  ~Routine() {
    if (m_handle) m_handle.destroy();
  }

  bool await_ready() const { return m_handle.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    m_handle.promise().caller = caller;
    return m_handle;
  }
  void await_resume() const {
    if (m_handle.promise().failure) std::rethrow_exception(m_handle.promise().failure);
  }

 private:
  explicit Routine(Handle handle) : m_handle(handle) {}
  Handle m_handle;
};

/// Waits `seconds` of game time and then calls `callback`, if there is one.
Routine After(float seconds, std::function<void()> callback);

/// Names a started routine. 0 names none.
using RoutineId = std::uint64_t;

/// Runs the started routines; the game reaches it through Component.
namespace routines {

RoutineId Start(Ref<Entity> owner, Routine routine);
/// A routine that stops itself runs on to its next wait.
void Stop(RoutineId id);
void StopOwnedBy(Ref<Entity> owner);
/// Resumes the routines that wait for `phase`, in the order in which they began to wait.
void Run(Phase phase);

}  // namespace routines

}  // namespace quillomar
