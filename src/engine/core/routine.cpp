/*
 * Runs coroutines as tasks. Start runs a routine at once up to its first wait; awaiting a Wait
 * stores it in the running task, and Run resumes the task when the phase and condition fit.
 * Stopping only marks a task, and Run erases the marked ones at its end.
 */
#include "engine/core/routine.h"

#include <list>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/service.h"

namespace quillomar {
namespace {

struct Task {
  RoutineId id;
  Ref<Entity> owner;
  Routine routine;
  /// The innermost coroutine, which is the one to resume.
  std::coroutine_handle<> waiting = nullptr;
  std::optional<Wait> wait = std::nullopt;
  /// Waits are numbered as they begin.
  std::uint64_t waitNumber = 0;
  bool over = false;
};

struct Tasks {
  // A list keeps tasks at fixed addresses while a running routine starts others.
  std::list<Task> all;
  Task* running = nullptr;
  RoutineId lastId = 0;
  std::uint64_t lastWait = 0;
};

void Resume(Task& task) {
  // A routine may start another while it runs, so the outer task is put back afterwards.
  Task* const outer = std::exchange(Service<Tasks>().running, &task);
  task.wait.reset();
  task.waiting.resume();
  Service<Tasks>().running = outer;
  // Tests the outermost routine. Its stored exception is rethrown inside Guarded, which logs it
  // under the owner.
  if (task.routine.await_ready()) {
    task.over = true;
    Guarded(task.owner, [&] { task.routine.await_resume(); });
  }
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  Tasks& tasks = Service<Tasks>();
  tasks.running->waiting = waiting;
  tasks.running->waitNumber = ++tasks.lastWait;
  tasks.running->wait = std::move(*this);
}

Wait Seconds(float seconds) {
  return {Phase::Frame, [due = clock::time() + seconds, frame = clock::frameCount()] {
            // The frame test makes even Seconds(0), begun in frame 10, wait until frame 11.
            return clock::frameCount() > frame && clock::time() + clock::kSlack >= due;
          }};
}

Wait NextFrame() { return Seconds(0); }
Wait EndOfFrame() { return {Phase::EndOfFrame, nullptr}; }
Wait NextPhysicsStep() { return {Phase::PhysicsStep, nullptr}; }

Routine After(float seconds, std::function<void()> callback) {
  co_await Seconds(seconds);
  if (callback) callback();
}

RoutineId routines::Start(Ref<Entity> owner, Routine routine) {
  Tasks& tasks = Service<Tasks>();
  Task& task = tasks.all.emplace_back(Task{++tasks.lastId, owner, std::move(routine)});
  // The outermost routine has no caller, so finishing it resumes a no-op and control returns to
  // Resume.
  task.waiting = task.routine.await_suspend(std::noop_coroutine());
  Resume(task);
  return task.id;
}

void routines::Stop(RoutineId id) {
  // Erasing here could destroy the coroutine that is making this call.
  for (Task& task : Service<Tasks>().all) task.over |= task.id == id;
}

void routines::StopOwnedBy(Ref<Entity> owner) {
  for (Task& task : Service<Tasks>().all) task.over |= task.owner == owner;
}

void routines::Run(Phase phase) {
  Tasks& tasks = Service<Tasks>();
  tasks.all.sort([](const Task& a, const Task& b) { return a.waitNumber < b.waitNumber; });
  // A wait that begins during this run cannot end in it.
  const std::uint64_t lastBefore = tasks.lastWait;
  for (Task& task : tasks.all) {
    task.over |= !task.owner;
    // `over` is tested first because a finished task holds no wait to look into.
    if (task.over || task.wait->phase != phase || task.waitNumber > lastBefore) continue;
    if (!task.wait->ready || task.wait->ready()) Resume(task);
  }
  tasks.all.remove_if([](const Task& task) { return task.over; });
}

}  // namespace quillomar
