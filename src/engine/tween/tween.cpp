/*
 * Plays changes over game time. Handles share a State, which a service list also holds while it
 * plays. Each frame Update adds the time passed and calls Seek, which works out the leg and the
 * progress within it; Show then eases that for the writer and passes the unchanged progress on to
 * a sequence's members as their own time. Members leave the list at the next Update and are driven
 * only by their sequence. Being done, stopped or without a target ends a tween.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/service.h"

namespace quillomar {

struct Tween::State {
  struct Member {
    // Counted from the start of a leg of the sequence. The member's delay comes after it.
    double start;
    std::shared_ptr<State> state;
  };

  Ref<Entity> target;
  double seconds = 0;
  double delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  bool relative = false;
  Starter starter;
  Writer writer;
  Callback onUpdate, onComplete;

  std::vector<Member> members;
  bool inSequence = false;

  double elapsed = 0;
  int leg = 0;
  bool done = false;
  bool stopped = false;

  bool active() const { return !done && !stopped && target; }
  // A delay of 1 and 3 loops of 2 seconds make 7. An endless tween counts as one leg.
  double length() const { return delay + seconds * std::max(loops, 1); }

  /// Shows the tween as it is `time` seconds after it was made.
  void Seek(double time) {
    const double played = time - delay;
    // A sequence also seeks members whose turn has not come, with a time below zero. Leaving
    // before the starter runs lets them read their start value after earlier members have written
    // theirs.
    if (!active() || played < -clock::kSlack) return;
    // Runs once: later loops reuse the writer and with it the first start value.
    if (!writer && starter) writer = starter(relative);

    const bool atEnd = loops != kForever && time + clock::kSlack >= length();
    const double legs = seconds > 0 ? std::max(played, 0.0) / seconds : 0;
    // At the end the leg stays on the last one: 3 loops of 2 seconds reach legs = 3 at 6 seconds,
    // but show leg 2 at t = 1.
    const int newLeg = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(legs);
    if (std::exchange(leg, newLeg) != newLeg) RestartMembers();
    const double t = atEnd ? 1 : legs - leg;
    // Odd legs of a yoyo run backwards, so one with 2 loops ends where it began.
    Show(loop == Loop::Yoyo && leg % 2 == 1 ? 1 - t : t);

    if (onUpdate) onUpdate();
    // The update callback may have stopped the tween or destroyed its target.
    if (!atEnd || !active()) return;
    // Set before the callback, so that finishing this tween from within it cannot complete it
    // twice.
    done = true;
    if (onComplete) onComplete();
  }

  void Show(double t) {
    const auto linear = static_cast<float>(t);
    if (writer) writer(curve ? curve->Evaluate(linear) : Evaluate(ease, linear));
    for (const Member& member : members) {
      // Halfway through members of 1 and 2 seconds, they are sought to 1.5 and 0.5. A member's
      // callback may stop the sequence during the walk.
      if (!stopped) member.state->Seek(t * seconds - member.start);
    }
  }

  /// Lets the members end, then puts back what each of them changed, the last one first.
  void RestartMembers() {
    if (members.empty()) return;
    Show(1);
    // Going backwards matters when members share a property: after 0 to 5 and 5 to 9, undoing the
    // second and then the first leaves 0.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
      State& state = *member->state;
      state.done = false;
      if (state.writer && state.target) state.writer(0);
    }
  }

  void Append(const std::shared_ptr<State>& member) {
    member->inSequence = true;
    // The length so far is the new member's start, so it must be read before it grows: members of
    // 1 and 2 seconds start at 0 and 1.
    members.push_back({seconds, member});
    seconds += member->length();
  }
};

namespace {

using State = Tween::State;

struct Playing : std::vector<std::shared_ptr<State>> {};

void SeekGuarded(State& state, double time) {
  // One that has thrown would throw again in every frame.
  bool sound = false;
  Guarded(state.target, [&] {
    state.Seek(time);
    sound = true;
  });
  state.stopped |= !sound;
}

void FinishState(State& state) {
  if (state.loops != kForever) SeekGuarded(state, state.length());
  state.stopped = true;
}

std::vector<std::shared_ptr<State>> PlayingOn(Ref<Entity> target) {
  // A separate list, because finishing a tween runs callbacks that may add to the playing one.
  std::vector<std::shared_ptr<State>> found;
  for (const auto& state : Service<Playing>()) {
    if (state->target == target && !state->inSequence && state->active()) found.push_back(state);
  }
  return found;
}

}  // namespace

Tween::Tween(Ref<Entity> target, float seconds, Starter starter)
    : m_state(std::make_shared<State>()) {
  if (!target) detail::ThrowEmptyRef(typeid(target));
  m_state->target = target;
  m_state->seconds = std::max(seconds, 0.f);
  m_state->starter = std::move(starter);
  // Listed at once, though the starter waits for the first seek, so the settings chained after
  // this still count.
  Service<Playing>().push_back(m_state);
}

Tween Tween::Eased(Ease ease) const {
  m_state->ease = ease;
  return *this;
}

Tween Tween::Eased(Curve curve) const {
  m_state->curve = std::move(curve);
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  m_state->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
  m_state->loops = count;
  m_state->loop = loop;
  return *this;
}

Tween Tween::Relative() const {
  m_state->relative = true;
  return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
  m_state->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  m_state->onComplete = std::move(callback);
  return *this;
}

bool Tween::isActive() const { return m_state && m_state->active(); }

void Tween::Stop() const {
  if (m_state) m_state->stopped = true;
}

void Tween::Finish() const {
  // The local pointer keeps the state alive should a callback drop this handle.
  if (const auto state = m_state) FinishState(*state);
}

Tween::Awaiter Tween::operator co_await() const { return Awaiter(*this); }

void Tween::Awaiter::await_suspend(std::coroutine_handle<> waiting) const {
  Wait(Phase::AfterTweens, [awaited = tween] {
    return !awaited.isActive();
  }).await_suspend(waiting);
}

Sequence::Sequence(Ref<Entity> target) : Tween(target, 0, nullptr) {}

Sequence Sequence::Append(const Tween& member) const {
  m_state->Append(member.m_state);
  return *this;
}

Sequence Sequence::AppendWait(float seconds) const {
  // With no starter there is never a writer, so it only takes up time.
  return Append(Tween(m_state->target, seconds, nullptr));
}

void tween::Stop(Ref<Entity> target) {
  for (const auto& state : PlayingOn(target)) state->stopped = true;
}

void tween::Finish(Ref<Entity> target) {
  for (const auto& state : PlayingOn(target)) FinishState(*state);
}

bool tween::IsTweening(Ref<Entity> target) { return !PlayingOn(target).empty(); }

void tween::Update() {
  Playing& playing = Service<Playing>();
  if (clock::deltaTime() > 0) {
    // Those that a completion starts begin with the next frame, so a chain loses and gains no time.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
      // Refers to the state and not to its slot, as a callback that makes a tween may move the
      // list's storage.
      State& state = *playing[i];
      if (!state.inSequence) SeekGuarded(state, state.elapsed += clock::deltaTime());
    }
  }
  // Members live on through their sequence, which holds them as well.
  std::erase_if(playing, [](const auto& state) { return state->inSequence || !state->active(); });
}

}  // namespace quillomar
