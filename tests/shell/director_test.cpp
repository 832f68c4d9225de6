/*
 * Sends pause and resume events to a recording director and compares the callbacks, then checks
 * that a scene has one scheduler.
 */
#include "shell/director.h"

#include "engine/core/event_bus.h"
#include "shell/scheduler.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

class Recorder : public Director {
 public:
  std::string calls;

 protected:
  void OnDirectorPause() override { calls += '('; }
  void OnDirectorResume() override { calls += ')'; }
};

using DirectorTest = EngineTest;

TEST_F(DirectorTest, NestedPopupsPauseOnceAndResumeOnce) {
  // A bracket stands for a popup opening or closing. In "((()))" only the outermost pair calls
  // back. In ")(" the early close is still owed, so the following open just evens it out.
  const struct {
    std::string popups, calls;
  } cases[] = {{"(()", "("}, {"((()))", "()"}, {"()()", "()()"}, {")(", ""}};
  for (const auto& [popups, calls] : cases) {
    const auto director = Object::Create("Director")->Add<Recorder>();
    for (const char popup : popups) {
      bus::Dispatch(popup == '(' ? Director::EVENT_PAUSE : Director::EVENT_RESUME);
    }
    director->SetEnabled(false);
    // A disabled director must not hear this, or another bracket would appear.
    bus::Dispatch(Director::EVENT_PAUSE);
    EXPECT_EQ(director->calls, calls) << popups;
  }
}

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, ThereIsOneToAScene) {
  const Ref<Scheduler> first = Scheduler::Instance();
  const Ref<Scheduler> second = Object::Create("Second")->Add<Scheduler>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Scheduler::Instance()->object(), scene::Find("[Scheduler]"));

  scene::Register("Other", [] {});
  scene::Load("Other");
  // The first scheduler dies with its scene, and asking again makes a new one.
  EXPECT_TRUE(!first && Scheduler::Instance());
}

}  // namespace
}  // namespace quillomar
