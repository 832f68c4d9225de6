/*
 * Drags an icon over colliders to check when its tool reports hovering, resting and the end of a
 * drag, and how its list of targets grows and shrinks. The fixture gives the tool a bowl and a pan
 * and writes the hovered target into the diary. The icon trails behind the pointer, so a test
 * waits for it and then moves again.
 */
#include "tools/collision_trigger_tool.h"

#include "support/table_test.h"

namespace quillomar {
namespace {

class CollisionTriggerToolTest : public TableTest {
 protected:
  CollisionTriggerToolTest() {
    drag->backEffect = UIDrag::DragBackEffect::TweenPosition;
    tool->colliders = {bowl, pan};
    tool->onHoverCollisionsEvt.Bind([this] { diary.push_back(tool->currentCollider()->name()); });
    // The tool has its targets before this first frame, in which it starts and switches their
    // colliders off.
    Frames(1);
  }

  /// Lets the icon catch up, and then moves once more, so that it is tested there.
  void HoverOver(Ref<Collider> target) {
    MoveTo(At(target) + Vec2(1, 0));
    Play(0.5f);
    MoveTo(At(target));
  }

  Ref<Collider> bowl = AddThing("Bowl", {0, 0, 0}), pan = AddThing("Pan", {2, 0, 0});
  Ref<Object> icon = AddIcon(canvas, "Tool", {0, -300});
  Ref<UIDrag> drag = icon->Add<UIDrag>();
  Ref<CollisionTriggerTool> tool = icon->Add<CollisionTriggerTool>();
};

TEST_F(CollisionTriggerToolTest, ItsTargetsAreLiveOnlyDuringADragWhoseEndIsToldTwice) {
  tool->onToolEnd.Bind(Note("end"));
  EXPECT_FALSE(bowl->enabled());
  Press(At(icon));
  EXPECT_TRUE(bowl->enabled());
  Release();
  EXPECT_FALSE(bowl->enabled());
  EXPECT_EQ(TakeDiary(), "end end");
}

TEST_F(CollisionTriggerToolTest, ATargetAddedBeforeTheStartJoinsThoseOfTheContainer) {
  const Ref<Collider> early = AddThing("Early"), held = AddThing("Held");
  const auto other = AddIcon(canvas, "Other")->Add<CollisionTriggerTool>();
  other->collidersContainer = held->object();
  other->AddCollider(early);
  Frames(1);
  EXPECT_THAT(other->colliders, testing::ElementsAre(early, held));
  EXPECT_EQ(other->targetColliderCount, 2);
  EXPECT_FALSE(early->enabled() || held->enabled());
}

TEST_F(CollisionTriggerToolTest, HoverComesOnEachMoveOrOnceInADrag) {
  Press(At(icon));
  HoverOver(bowl);
  HoverOver(pan);
  Release();
  // The first move towards the pan is still tested over the bowl, where the icon lies, hence the
  // second Bowl.
  EXPECT_EQ(TakeDiary(), "Bowl Bowl Pan");

  tool->sendHoverEvtOnce = true;
  Press(At(icon));
  HoverOver(bowl);
  Release();
  Press(At(icon));
  EXPECT_EQ(TakeDiary(), "Pan Bowl");
}

TEST_F(CollisionTriggerToolTest, ItStaysInEveryFrameUntilItIsOverNoColliderAtAll) {
  const Ref<Collider> cloth = AddThing("Cloth", {-1, 0, 0});
  int stays = 0;
  tool->onStayInCollisionsEvt.Bind([&] { ++stays; });
  const auto staysInTenFrames = [&] {
    stays = 0;
    Frames(10);
    return stays;
  };
  Press(At(icon));
  EXPECT_EQ(staysInTenFrames(), 0);
  HoverOver(bowl);
  EXPECT_EQ(staysInTenFrames(), 10);
  // The cloth is not among the tool's targets, yet resting on it keeps the stays coming.
  HoverOver(cloth);
  EXPECT_EQ(staysInTenFrames(), 10);
  cloth->SetEnabled(false);
  MoveTo(At(cloth) + Vec2(1, 0));
  EXPECT_EQ(staysInTenFrames(), 0);
  HoverOver(bowl);
  tool->SetDragEnable(false);
  EXPECT_EQ(staysInTenFrames(), 0);
}

TEST_F(CollisionTriggerToolTest, TheLastTargetToBeRemovedCompletesIt) {
  tool->sendHoverEvtOnce = true;
  // Nothing is hovered yet, so this call must neither remove a target nor report completion.
  tool->RemoveCurrentCollider(Note("done"), true);
  Press(At(icon));
  HoverOver(bowl);
  tool->RemoveCurrentCollider(Note("done"), true);
  Release();
  EXPECT_FALSE(bowl);
  EXPECT_EQ(TakeDiary(), "Bowl");

  // The pan is the last target, so done comes once. The repeated removal changes nothing, and the
  // pan, though it still exists, is no longer reported.
  tool->RemoveTargetCollider(pan, Note("done"), false);
  tool->RemoveTargetCollider(pan, Note("done"), false);
  Press(At(icon));
  HoverOver(pan);
  EXPECT_EQ(TakeDiary(), "done");
  EXPECT_EQ(tool->targetColliderCount, 0);
  EXPECT_EQ(tool->totalColliderCount, 2);
}

// The scoop: one tool fills it at the pack and is then destroyed, and another empties it.
TEST_F(CollisionTriggerToolTest, ASecondToolOnTheSameIconTakesOver) {
  const auto second = icon->Add<CollisionTriggerTool>();
  second->SetEnabled(false);
  second->colliders = {AddThing("Cake", {-2, 0, 0})};
  second->onHoverCollisionsEvt.Bind(Note("emptied"));
  // This runs beside the fixture's handler, which still notes Bowl, and hands the icon over: the
  // drag ends, the icon flies home, and the first tool goes 0.6 seconds later, within the second
  // that is played below.
  tool->onHoverCollisionsEvt.Bind([=, this] {
    tool->SetDragEnable(false);
    tool->SetDragEnable(true);
    drag->BackPosition();
    second->SetEnabled(true);
    Destroy(tool, 0.6f);
  });

  Press(At(icon));
  HoverOver(bowl);
  Release();
  Play(1);
  EXPECT_THAT(icon->position(), Near(Vec3(0, -3, 0)));
  Press(At(icon));
  HoverOver(bowl);
  HoverOver(second->colliders[0]);
  EXPECT_EQ(TakeDiary(), "Bowl emptied");
}

}  // namespace
}  // namespace quillomar
