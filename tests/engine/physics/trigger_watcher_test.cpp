/*
 * Records trigger callbacks as characters in one string, so a single pattern checks both their
 * order and their number: one enter, at least one stay, one exit.
 */
#include "engine/physics/trigger_watcher.h"

#include "support/engine_test.h"

namespace quillomar {
namespace {

struct Witness : TriggerWatcher {
  std::string story;
  void OnTriggerEnter2D(Ref<Collider>) override { story += '<'; }
  void OnTriggerStay2D(Ref<Collider>) override { story += '-'; }
  void OnTriggerExit2D(Ref<Collider>) override { story += '>'; }
};

using TriggerWatcherTest = EngineTest;

TEST_F(TriggerWatcherTest, AContactEntersStaysAndExitsByTheTrueShapes) {
  const Ref<Collider> own = Object::Create("Own")->Add<CircleCollider>(1);
  own->isTrigger = true;
  const Ref<Witness> witness = own->object()->Add<Witness>();
  const Ref<Object> other = Object::Create("Other")->Add<CircleCollider>(0.1f)->object();
  Play(0.1f);
  // Still within the square around the circle.
  other->SetPosition({0.9f, 0.9f, 0});
  Play(0.1f);
  EXPECT_THAT(witness->story, testing::MatchesRegex("<-+>"));
}

}  // namespace
}  // namespace quillomar
