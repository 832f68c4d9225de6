/*
 * Drags one icon out of a bar on the canvas and checks where it ends up, at what scale, under
 * which parent, and what it reports on the way. The fixture turns the callbacks of UIDrag into
 * diary words, so one string shows both which events came and their order. Most gestures go
 * through CarryTo, which leaves the finger down so that the test decides how the drag ends.
 */
#include "interaction/ui_drag.h"

#include "support/table_test.h"

namespace quillomar {
namespace {

using Effect = UIDrag::DragBackEffect;

class UIDragTest : public TableTest {
 protected:
  UIDragTest() {
    // The neighbour joins after the icon, so child(0) is the icon only if a returning icon gets
    // its old place among its siblings back, not merely its parent.
    AddIcon(bar, "Neighbour", {200, 0});
    drag->OnBeginDragAction.Bind(Note("begin"));
    // The event is null when the drag ends by something other than a plain release, such as
    // BackPosition or a lost focus. The two words tell these cases apart.
    drag->OnEndDragAction.Bind(
        [this](auto, const PointerEvent* event) { diary.push_back(event ? "released" : "ended"); });
    drag->OnTweenOverAction.Bind(Note("home"));
    Frames(1);
  }

  void CarryTo(Vec3 world) {
    Press(At(icon));
    SlideTo(At(world));
    // The icon trails behind the finger, so it gets half a second to catch up.
    Play(0.5f);
  }

  const Vec3 kHome{0, -3, 0};
  // The members are built in the order they are declared, and each needs the one before it. A
  // world unit is 100 canvas units, so the bar at y -300 stands at y -3.
  Ref<Object> bar = AddGroup(canvas, "Bar", kHome * 100.f);
  Ref<Object> icon = AddIcon(bar, "Icon");
  Ref<UIDrag> drag = icon->Add<UIDrag>();
};

TEST_F(UIDragTest, LiftsAtTheTouchFollowsSoftlyAndStaysWhereItIsDropped) {
  drag->dragChangeScale = 1.5f;
  Press(At(icon) + Vec2(20, 0));
  EXPECT_TRUE(drag->isDragging());
  EXPECT_EQ(icon->parent(), canvas);

  // The same 20 pixels as at the press are added, so the icon keeps its x. The finger rises 100
  // pixels, one world unit, from -3 towards -2; the icon has covered 0.32 of that right after the
  // move and the rest half a second later.
  MoveTo(At(kHome) + Vec2(20, 100));
  EXPECT_THAT(icon->position(), Near(Vec3(0, -2.68f, 0)));
  Play(0.5f);
  EXPECT_THAT(icon->localScale, Near(Vec3(1.5f)));

  Release();
  Play(0.25f);
  EXPECT_THAT(icon->position(), Near(Vec3(0, -2, 0)));
  EXPECT_THAT(icon->localScale, Near(Vec3(1)));
  EXPECT_EQ(bar->child(0), icon);

  drag->BackPosition();
  EXPECT_THAT(icon->position(), Near(kHome));
  EXPECT_EQ(TakeDiary(), "begin released ended home");
}

TEST_F(UIDragTest, CanWaitForTheFingerToMoveAndHangFromItsOrigin) {
  drag->dragOnPointerDown = false;
  drag->isDragOriginPoint = true;
  drag->dragOffset = {0, 50};
  Press(At(icon) + Vec2(30, 30));
  EXPECT_FALSE(drag->isDragging());
  // Hanging from its origin, the icon ignores the 30 pixels by which the press missed its centre.
  // Only the offset of 50 pixels, half a unit, lifts it from y 1 to 1.5.
  SlideTo(At({1, 1, 0}));
  Play(0.5f);
  EXPECT_THAT(icon->position(), Near(Vec3(1, 1.5f, 0)));
}

TEST_F(UIDragTest, ARefusedPressRefusesTheGestureButARefusedBeginIsAskedAgain) {
  int asked = 0, refused = 1;
  drag->DragValidCheckEvent.Bind([&](auto&) { return ++asked != refused; });
  Drag(At(icon), At({0, 0, 0}));
  EXPECT_EQ(TakeDiary(), "");

  // The refusal now falls on the second question of the gesture. If one has been asked so far, the
  // second is the press and passes, the third is the begin and is refused, and the fourth lets the
  // drag begin after all.
  refused = asked + 2;
  Drag(At(icon), At({0, 0, 0}));
  EXPECT_EQ(TakeDiary(), "begin released");
}

TEST_F(UIDragTest, ARefusedMoveLeavesItWhereItWasLastAllowed) {
  drag->MoveValidCheckEvent.Bind([](const PointerEvent& event) { return event.position.y < 400; });
  Press(At(icon));
  MoveTo(At({1, -2, 0}));
  MoveTo(At({1, 2, 0}));
  Play(0.5f);
  EXPECT_THAT(icon->position(), Near(Vec3(1, -2, 0)));
}

TEST_F(UIDragTest, APressOnALockedIconLiftsNothingEvenOnceItIsUnlocked) {
  drag->SetCanDrag(false);
  Press(At(icon));
  drag->SetCanDrag(true);
  SlideTo(At({0, 0, 0}));
  Release();
  EXPECT_EQ(TakeDiary(), "");
}

TEST_F(UIDragTest, TellsEveryColliderInItsTriggerAreaButNothingOfAnEmptyDrop) {
  drag->sendHoverEvent = true;
  drag->triggerType = UIDrag::TriggerType::Circle;
  icon->Add<DragEars>(diary);
  AddThing("Far", {1.4f, 0, 2})->object()->Add<DragEars>(diary);
  AddThing("Near", {0, 0, 1})->object()->Add<DragEars>(diary);
  // Neither this thing nor the next has ears, so they could show only in the counts, which stay at
  // 2.
  AddThing("TooDeep", {0, 0, 101});
  AddThing("OtherLayer")->object()->layer = LayerNamed("captrue");

  Tap(At(icon));
  EXPECT_EQ(TakeDiary(), "begin out released");

  CarryTo({0, 0, 0});
  TakeDiary();
  // The diary was emptied after the carrying, so a tiny move is made to bring one fresh round of
  // hover messages before the drop.
  MoveTo(At({0.01f, 0, 0}));
  Release();
  EXPECT_EQ(TakeDiary(), "hover:Near hover:Far hover:2 drop:Near drop:Far drop:2 released");
}

TEST_F(UIDragTest, CannotBePickedUpOnItsWayHome) {
  drag->releaseAutoBack = true;
  drag->OnTweenOverActionOnce.Add(drag, Note("once"));
  // Both effects run on the same drag, so the order of the pairs matters: the one-time callback is
  // used up by the first return and is missing from the second story.
  for (const auto& [effect, story] : {std::pair(Effect::TweenPosition, "begin ended home once"),
                                      {Effect::TweenScale, "begin ended home"}}) {
    drag->backEffect = effect;
    CarryTo({1, 1, 0});
    Release();
    Play(0.25f);
    Tap(At(icon));
    Play(0.25f);
    EXPECT_EQ(TakeDiary(), story);
    EXPECT_THAT(icon->position(), Near(kHome));
    EXPECT_THAT(icon->localScale, Near(Vec3(1)));
    EXPECT_EQ(bar->child(0), icon);
  }
}

TEST_F(UIDragTest, TheDestroyingEffectsReportBeforeTheIconGoes) {
  for (const Effect effect : {Effect::ScaleDestroy, Effect::FadeOutDestroy, Effect::Destroy}) {
    const Ref<UIDrag> doomed = AddIcon(canvas, "Doomed")->Add<UIDrag>();
    doomed->OnTweenOverAction.Bind([this](Ref<UIDrag> self) { diary.push_back(self->name()); });
    doomed->BackPosition(effect, 0.5f);
    Play(0.4f);
    // Destroy has removed the icon before the 0.5 seconds are over, while the other two still show
    // it at 0.4. The name in the diary proves that the callback found it alive.
    EXPECT_EQ(!doomed, effect == Effect::Destroy);
    Play(0.1f);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(TakeDiary(), "Doomed");
  }
}

TEST_F(UIDragTest, BeforeAnyDragHomeIsWhereItStarted) {
  icon->SetPosition({2, 2, 0});
  drag->BackPosition(Effect::TweenPosition, 0.5f);
  Play(0.5f);
  EXPECT_THAT(icon->position(), Near(kHome));
  EXPECT_THAT(icon->localScale, Near(Vec3(1)));
  EXPECT_EQ(bar->child(0), icon);
}

TEST_F(UIDragTest, LosingTheFocusEndsTheDragAndALockDropsItSilently) {
  CarryTo({1, 1, 0});
  input::SetFocused(false);
  Frames(2);
  input::SetFocused(true);
  EXPECT_EQ(TakeDiary(), "begin ended");

  CarryTo({0, 0, 0});
  // A lock in mid-drag reports no end and leaves the icon where it was, so the later slide and
  // release change nothing.
  drag->SetCanDrag(false);
  SlideTo(At({2, 2, 0}));
  Release();
  EXPECT_EQ(TakeDiary(), "begin");
  EXPECT_THAT(icon->position(), Near(Vec3(0)));
}

}  // namespace
}  // namespace quillomar
