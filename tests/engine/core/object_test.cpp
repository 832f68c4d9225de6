/*
 * Covers the life of objects, components and scenes, their placement, and the messages and events
 * that pass between them. Probes append a line to a shared list for each life-cycle call and
 * greeting. A test acts, steps frames where needed and takes the list, which empties it, so each
 * check sees only what happened since the one before.
 */
#include "engine/core/clock.h"
#include "engine/core/event_bus.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Keeps only a reference to the list, so the list must outlive every probe. Ticks are not noted
// but handed to onTick, which lets a test misbehave in the middle of a frame.
class Probe : public Component {
 public:
  // Makes Greet reachable by name for SendMessage.
  explicit Probe(Calls& calls) : m_calls(calls) { OnMessage("Greet", &Probe::Greet); }

  Callback onTick;

  void Greet(const std::string& who) { Note("greets " + who); }
  void Created() override { Note("created"); }
  void Enabled() override { Note("enabled"); }
  void Started() override { Note("started"); }
  void Disabled() override { Note("disabled"); }
  void Destroyed() override { Note("destroyed"); }

 private:
  void Tick() override {
    if (onTick) onTick();
  }
  void Note(const std::string& what) { m_calls.push_back(name() + " " + what); }

  Calls& m_calls;
};

class ObjectTest : public EngineTest {
 protected:
  // Probes still alive note their own destruction, so the game is torn down here, while the list
  // exists.
  ~ObjectTest() override { Restart(); }

  Ref<Probe> AddProbe(std::string name, Ref<Object> parent = {}) {
    return Object::Create(std::move(name), parent)->Add<Probe>(m_calls);
  }
  Calls TakeCalls() { return std::exchange(m_calls, {}); }

 private:
  Calls m_calls;
};

TEST_F(ObjectTest, ASceneIsWhollyBuiltThenCreatedThenStarted) {
  scene::Register("Kitchen", [&] {
    AddProbe("a");
    AddProbe("off")->SetEnabled(false);
    AddProbe("hidden")->object()->SetActive(false);
    AddProbe("b");
    // Nothing is called while the scene is still being built.
    EXPECT_THAT(TakeCalls(), IsEmpty());
  });
  scene::Load("Kitchen");
  // A disabled component is created but not enabled. One on an inactive object is not even
  // created.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a created", "a enabled", "off created", "b created", "b enabled"));
  Frames(2);
  // Two frames pass, yet each probe starts once.
  EXPECT_THAT(TakeCalls(), ElementsAre("a started", "b started"));

  scene::Find("a")->persistent = true;
  scene::Register("Map", [] {});
  scene::Load("Map");
  // "a" is persistent and stays. "off" was never enabled, so it gets no disabled call, and
  // "hidden" was never created, so it leaves no line.
  EXPECT_THAT(TakeCalls(), ElementsAre("off destroyed", "b disabled", "b destroyed"));
  EXPECT_EQ(scene::roots().size(), 1u);
  EXPECT_EQ(scene::buildIndex(), 1);
}

TEST_F(ObjectTest, UnknownScenesAndTemplatesAreNamedInAnError) {
  const Ref<Object> object = Object::Create("stays");
  EXPECT_FALSE(scene::LoadAsync("Attic"));
  EXPECT_FALSE(Instantiate("Ghost"));
  Frames(1);
  EXPECT_TRUE(object);
  EXPECT_EQ(TakeError("Attic") + TakeError("Ghost"), 2);
}

TEST_F(ObjectTest, HandlesReadEmptyAfterDestructionEvenWhenTheSlotIsUsedAgain) {
  const Ref<Probe> parent = AddProbe("parent");
  const Ref<Probe> child = AddProbe("child", parent->object());
  Destroy(parent->object(), 0.1f);
  // The delay of 0.1 s is six frames, so after five both objects still live.
  Frames(5);
  EXPECT_TRUE(child);
  Frames(1);
  // The newcomers may take the freed slots, and the old handles must not come to mean them.
  for (int i = 0; i < 4; ++i) AddProbe("newcomer");
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
}

TEST_F(ObjectTest, UsingAnEmptyHandleNamesTheObjectAndPlayGoesOn) {
  const Ref<Probe> faulty = AddProbe("Spoon", Object::Create("Drawer"));
  faulty->onTick = [=] {
    // Adding and removing a component here changes the object's list while it is being ticked. The
    // next line then fails on an empty handle.
    DestroyNow(faulty->object()->Add<Component>());
    Ref<Object>()->SetActive(false);
  };
  const Ref<Probe> brief = AddProbe("brief");
  // Destroys the very component whose callback is running.
  brief->onTick = [=] { DestroyNow(brief->object()); };
  int ticks = 0;
  AddProbe("healthy")->onTick = [&] { ++ticks; };
  Frames(2);
  // One error for each frame: the faulty probe is ticked again after its first failure, and the
  // others are not held up.
  EXPECT_EQ(TakeError("Drawer/Spoon: used an empty"), 2);
  EXPECT_FALSE(brief);
  EXPECT_EQ(ticks, 2);
}

TEST_F(ObjectTest, SceneWideSearchesSkipInactiveObjectsButPathsDoNot) {
  const Ref<Object> root = Object::Create("Canvas");
  const Ref<Object> leaf = Object::Create("Leaf", Object::Create("Bar", root));
  leaf->tag = "Mark";
  EXPECT_EQ(scene::Find("Bar/Leaf"), leaf);
  EXPECT_EQ(scene::Find("/Canvas"), root);
  // A leading slash matches root objects only, and Bar is a child of Canvas.
  EXPECT_FALSE(scene::Find("/Bar"));
  leaf->parent()->SetActive(false);
  EXPECT_FALSE(scene::Find("Leaf"));
  EXPECT_FALSE(scene::FindWithTag("Mark"));
  EXPECT_EQ(root->Find("Bar/Leaf"), leaf);
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPlacement) {
  const Ref<Object> tray = Object::Create("tray");
  tray->SetPosition({1, 2, 0});
  tray->SetEulerAngles({0, 0, 90});
  tray->localScale = Vec3(2);
  const Ref<Object> egg = Object::Create("egg");
  egg->SetPosition({1, 4, 0});
  egg->SetParent(tray);
  // The egg is 2 above the tray. Undoing the turn of 90 degrees makes that 2 to the right, and the
  // scale of 2 halves it to 1.
  EXPECT_THAT(egg->localPosition(), Near(Vec3(1, 0, 0)));
  EXPECT_THAT(egg->position(), Near(Vec3(1, 4, 0)));
  // 0 - 90 degrees is read back as 270.
  EXPECT_EQ(egg->localEulerAngles().z, 270);
  EXPECT_EQ(egg->worldScale(), Vec3(1));
  egg->SetParent({}, Keep::Local);
  // Keep::Local carries the local (1, 0, 0) over unchanged, so the egg jumps in the world.
  EXPECT_THAT(egg->position(), Near(Vec3(1, 0, 0)));
}

TEST_F(ObjectTest, RectanglesFollowTheirAnchors) {
  const Ref<Object> canvas = Object::Create("canvas");
  canvas->sizeDelta = {640, 960};
  const Ref<Object> page = Object::Create("page", canvas);
  page->Stretch();
  const Ref<Object> home = Object::Create("home", page);
  home->AnchorAt({0, 1}, {60, -70});
  // The anchor is the top left corner: -320 + 60 = -260 and 480 - 70 = 410. On the wider canvas
  // the corner moves to -360, hence -300.
  EXPECT_EQ(home->position(), Vec3(-260, 410, 0));
  canvas->sizeDelta = {720, 960};
  EXPECT_EQ(home->position(), Vec3(-300, 410, 0));
}

TEST_F(ObjectTest, MessagesGoByNameAndTypeToDisabledComponentsOfActiveObjects) {
  const Ref<Probe> probe = AddProbe("p");
  const Ref<Object> object = probe->object();
  probe->SetEnabled(false);
  TakeCalls();
  EXPECT_TRUE(object->SendMessage("Greet", "you"));
  // An int does not match the string Greet takes, so nothing is called. Unlike the required
  // message below, this miss logs no error.
  EXPECT_FALSE(object->SendMessage("Greet", 3));
  object->SetActive(false);
  object->SendRequiredMessage("Greet", "nobody");
  EXPECT_THAT(TakeCalls(), ElementsAre("p greets you"));
  EXPECT_EQ(TakeError("Greet"), 1);
}

TEST_F(ObjectTest, EventsAreRaisedOverASnapshotAndKeepBoundListeners) {
  const Ref<Object> owner = Object::Create("owner");
  const Ref<Object> goner = Object::Create("goner");
  Event<int> event;
  std::string heard;
  event.Add(owner, [&](int) {
    // Listeners removed during a raise are still called in that raise, but one whose owner has
    // died is skipped.
    event.RemoveAll();
    DestroyNow(goner);
  });
  event.Add(goner, [&](int) { heard += "dead "; });
  event.Add(owner, [&](int) { heard += "added "; });
  event.Bind([&](int n) { heard += std::to_string(n); });
  event.Raise(1);
  event.Raise(2);
  // The first raise gives "added 1". For the second only the bound listener is left, which adds
  // "2".
  EXPECT_EQ(heard, "added 12");
}

TEST_F(ObjectTest, TheBusMatchesNameAndTypeAndForgetsTheDead) {
  const Ref<Probe> a = AddProbe("a");
  const Ref<Probe> b = AddProbe("b");
  bus::Listen("hello", a.get(), &Probe::Greet);
  bus::Listen("hello", b.get(), &Probe::Greet);
  DestroyNow(a);
  // Drops the life-cycle lines noted so far, including those of a's destruction.
  TakeCalls();
  bus::Dispatch("hello", "all");
  // A float matches no listener for this name and passes silently.
  bus::Dispatch("hello", 1.f);
  bus::Remove("hello", b);
  bus::Dispatch("hello", "again");
  EXPECT_THAT(TakeCalls(), ElementsAre("b greets all"));
}

}  // namespace
}  // namespace quillomar
