#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"

namespace quillomar {

enum class Loop { Restart, Yoyo };
constexpr int kForever = -1;

/// A handle to a change over game time. It plays whether or not the handle is kept.
///
/// It eases by OutQuad unless told otherwise, and reads its start value when its delay ends. It
/// goes on while its target is inactive and vanishes with it. Of several that drive one property,
/// the newest writes last. A stopped tween never calls its completion, though a routine that awaits
/// it goes on.
class Tween {
 public:
  struct State;
  /// Shows the tween at a progress from 0 to 1, which an easing may overshoot.
  using Writer = std::function<void(float progress)>;
  /// Reads the start value and makes the writer.
  using Starter = std::function<Writer(bool relative)>;

  /// No tween: it is never active, and stopping it does nothing.
  Tween() = default;
  Tween(Ref<Entity> target, float seconds, Starter starter);

  Tween Eased(Ease ease) const;
  Tween Eased(Curve curve) const;
  Tween Delayed(float seconds) const;
  /// Plays `count` times in all, or kForever. Each leg of a yoyo counts as one.
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  /// The end value is added to the start value.
  Tween Relative() const;
  Tween OnUpdate(Callback callback) const;
  Tween OnComplete(Callback callback) const;

  bool isActive() const;
  void Stop() const;
  /// Jumps to the end and calls the completion. An endless tween just stops.
  void Finish() const;

  /// The routine goes on in the frame in which the tween ends.
  struct Awaiter;
  Awaiter operator co_await() const;

 protected:
  std::shared_ptr<State> m_state;
  friend class Sequence;
};

struct Tween::Awaiter {
  Tween tween;

  explicit Awaiter(Tween tween) : tween(std::move(tween)) {}
  bool await_ready() const { return !tween.isActive(); }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}
};

/// Tweens that play one after another, as one linear tween. Stopping a member's target leaves the
/// sequence alone; it stops and vanishes with its own target.
class Sequence : public Tween {
 public:
  explicit Sequence(Ref<Entity> target);

  /// Set the member up first: its delay and loops are read here.
  Sequence Append(const Tween& member) const;
  Sequence AppendWait(float seconds) const;
};

namespace tween {

/// An object (its placement) and each of its components are different targets.
void Stop(Ref<Entity> target);
void Finish(Ref<Entity> target);
bool IsTweening(Ref<Entity> target);

/// For the frame loop.
void Update();

}  // namespace tween
}  // namespace quillomar
