/*
 * Checks in which frame a waiting routine resumes and what ends it: its owner's deactivation or
 * destruction, a stop, or an error. The last test covers work posted from another thread. Most
 * tests count resumptions or frames, at 60 frames a second.
 */
#include <thread>

#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

class RoutineTest : public EngineTest {
 protected:
  // Counts once at the start and once after each wait, so n waits make n + 1.
  Routine Count(Wait (*wait)()) {
    for (;;) {
      ++count;
      co_await wait();
    }
  }

  Ref<Component> owner = Object::Create("Owner")->Add<Component>();
  int count = 0;
};

TEST_F(RoutineTest, DelaysTakeWholeFramesOfGameTime) {
  // 0.12 s is 7.2 frames and is rounded up to 8. Even a delay of zero waits one frame.
  for (const auto& [seconds, frames] : {std::pair{0.f, 1}, {0.1f, 6}, {0.12f, 8}, {3.f, 180}}) {
    bool called = false;
    owner->StartRoutine(After(seconds, [&] { called = true; }));
    EXPECT_EQ(PlayUntil([&] { return called; }), frames) << seconds;
  }
}

TEST_F(RoutineTest, DelaysAndPhysicsStandStillAtTimeScaleZero) {
  bool called = false;
  owner->StartRoutine(After(1.5f, [&] { called = true; }));
  owner->StartRoutine(Count(NextPhysicsStep));
  Play(1);
  // Physics runs 50 steps a second, independent of the 60 frames.
  EXPECT_EQ(count, 1 + 50);
  clock::SetTimeScale(0);
  Play(5);
  EXPECT_EQ(count, 1 + 50);
  clock::SetTimeScale(1);
  // One second of the 1.5 had passed before the halt, so 30 frames remain.
  EXPECT_EQ(PlayUntil([&] { return called; }), 30);
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivation) {
  owner->StartRoutine(Count(EndOfFrame));
  owner->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(count, 3);
  owner->object()->SetActive(false);
  // On an inactive object the routine does not even begin, or the count would rise at once.
  owner->StartRoutine(Count(EndOfFrame));
  owner->object()->SetActive(true);
  Frames(2);
  EXPECT_EQ(count, 3);
}

Routine StopItself(Ref<Component> owner, int& count, bool destroy) {
  co_await NextFrame();
  destroy ? DestroyNow(owner->object()) : owner->StopAllRoutines();
  // A stopped routine still runs on to its next wait but is never resumed, so the 100 below is not
  // added.
  ++count;
  co_await NextFrame();
  count += 100;
}

TEST_F(RoutineTest, MayStopItselfOrDestroyItsOwner) {
  for (const bool destroy : {false, true}) {
    owner->StartRoutine(StopItself(owner, count, destroy));
    Frames(3);
  }
  EXPECT_EQ(count, 2);
}

Routine Outer(int& count) {
  const Callback slip = [] { Ref<Object>()->SetActive(true); };
  co_await After(0.1f, nullptr);
  ++count;
  co_await After(0.1f, slip);
  ++count;
}

TEST_F(RoutineTest, AFailureInANestedRoutineEndsTheWholeAndIsLogged) {
  owner->StartRoutine(Outer(count));
  Play(1);
  // The error inside the awaited delay passes to Outer, which ends before its second count.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(TakeError("Owner: used an empty"), 1);
}

Routine AskAtFrameEnd(Callback done) {
  co_await EndOfFrame();
  co_await After(0, done);
}

TEST_F(RoutineTest, WaitsThatEndTogetherEndInTheOrderOfAsking) {
  std::string order;
  owner->StartRoutine(AskAtFrameEnd([&] { order += "late"; }));
  owner->StartRoutine(After(2.f / 60, [&] { order += "early "; }));
  Frames(2);
  // The nested wait is asked for at the end of the first frame, so both fall due in the second,
  // and the earlier request goes first.
  EXPECT_EQ(order, "early late");
}

TEST_F(RoutineTest, WorkFromAnotherThreadRunsInTheNextFrameOrNotAtAllAfterTheEnd) {
  const app::Mailbox post = app::mailbox();
  const auto send = [&] { post([&] { ++count; }); };
  std::thread(send).join();
  EXPECT_EQ(count, 0);
  Frames(1);
  Restart();
  // The mailbox outlives the game it belonged to, and what it is given after the restart is
  // dropped.
  std::thread(send).join();
  Frames(1);
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace quillomar
