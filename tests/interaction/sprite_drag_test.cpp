/*
 * Covers dragging of sprites: picking up, following, release, the ways back home, pausing, and the
 * hover and drop messages sent to targets. One thing lies at the centre, and AddDrag puts a drag
 * component on it whose events go into the diary. PickUp, CarryTo and Release then act as one
 * finger. The component needs a frame to start and another after the press to begin the drag, so
 * the helpers run those frames.
 */
#include "interaction/sprite_drag.h"

#include "interaction/sprite_drag_hover_listener.h"
#include "interaction/sprite_drag_new.h"
#include "shell/loading/input_util.h"
#include "support/table_test.h"

namespace quillomar {
namespace {

using Effect = SpriteDrag::DragBackEffect;

class SpriteDragTest : public TableTest {
 protected:
  template <class Drag = SpriteDrag>
  Ref<Drag> AddDrag() {
    const Ref<Drag> drag = thing->Add<Drag>();
    drag->OnBeginDragAction.Bind(Note("begin"));
    drag->OnEndDragAction.Bind(Note("end"));
    drag->OnTweenBackAction.Bind(Note("home"));
    // Lets the component start, which is also when it takes the thing's place and size as its
    // home.
    Frames(1);
    return drag;
  }

  void PickUp() {
    Press(At(thing));
    Frames(1);
  }
  void CarryTo(Vec3 world) {
    MoveTo(At(world));
    // The thing trails behind the pointer, so it gets time to arrive before its position is read.
    Play(0.6f);
  }

  Ref<Object> thing = AddThing("Thing")->object();
  Ref<SpriteRenderer> sprite = thing->Get<SpriteRenderer>();
};

TEST_F(SpriteDragTest, BeginsInTheFrameAfterThePressAndIsLiftedOnlyWhileHeld) {
  const auto drag = AddDrag();
  drag->dragOffsetZ = -1;
  drag->dragSortLayerName = "UI";
  drag->dragChangeOrder = 5;
  Press(At({0.3f, 0, 0}));
  EXPECT_FALSE(drag->isDragging());
  Frames(1);
  EXPECT_TRUE(drag->isDragging());
  CarryTo({2.3f, 1, 0});
  // The grip is kept: the press was 0.3 to the right of the centre, so a pointer at 2.3 puts the
  // thing at 2.
  EXPECT_THAT(thing->position(), Near(Vec3(2, 1, -1)));
  EXPECT_EQ(std::pair(sprite->sortingLayer, sprite->sortingOrder), std::pair(std::string("UI"), 5));

  Release();
  EXPECT_THAT(thing->position(), Near(Vec3(2, 1, 0)));
  EXPECT_EQ(sprite->sortingLayer, "Default");
  EXPECT_EQ(sprite->sortingOrder, 0);
  EXPECT_EQ(TakeDiary(), "begin end");
}

TEST_F(SpriteDragTest, WhatLiesAboveItTakesThePressUnlessItIsToldOtherwise) {
  const auto drag = AddDrag();
  const auto lifts = [&] {
    PickUp();
    Release();
    return !TakeDiary().empty();
  };
  // Each step below adds one obstacle or switch and keeps the earlier ones, so their order
  // matters.
  AddThing("Lid", {0, 0, -1});
  EXPECT_FALSE(lifts());
  // In effect, false lets the press through to a thing that has another above it.
  drag->dragIgnoreTop = false;
  EXPECT_TRUE(lifts());
  AddIcon(canvas, "Button");
  EXPECT_FALSE(lifts());
  drag->dragCheckUI = false;
  EXPECT_TRUE(lifts());
  drag->touchEnable = false;
  EXPECT_FALSE(lifts());
}

TEST_F(SpriteDragTest, WaitsForItsCheckAndForASecondFingerToLift) {
  const auto drag = AddDrag();
  bool allowed = false;
  drag->DragValidCheckEvent.Bind([&] { return allowed; });
  PickUp();
  EXPECT_FALSE(drag->canDrag());
  // The check is asked again while the finger is down, so the drag begins without a new press.
  allowed = true;
  Frames(1);
  EXPECT_TRUE(drag->isDragging());

  input::SetMultiTouch(true);
  input::Press({5, 5}, 1);
  CarryTo({1, 0, 0});
  // While a second finger is down the thing stays put. It catches up with the first finger once
  // the second lifts.
  EXPECT_THAT(thing->position(), Near(Vec3(0)));
  input::Release({5, 5}, 1);
  Play(0.6f);
  EXPECT_THAT(thing->position(), Near(Vec3(1, 0, 0)));
}

TEST_F(SpriteDragTest, TheTwinsDifferInWhatTheySayOfNothingAndOfThemselves) {
  thing->Add<DragEars>(diary);
  const Ref<Object> tip = AddGroup(thing, "Tip");
  const auto story = [&](Ref<SpriteDragBase> drag, Vec3 tipPosition) {
    drag->sendHoverEvent = true;
    drag->triggerPos = tip;
    tip->SetLocalPosition(tipPosition);
    PickUp();
    Release();
    // Removes this drag before the next one is added, so that just one answers the press.
    DestroyNow(drag);
    return TakeDiary();
  };
  // At (0, 0, 0) the tip lies over the thing itself, which counts as one hit. SpriteDrag sends an
  // "out" first; its twin does not.
  EXPECT_EQ(story(AddDrag(), {0, 0, 0}), "begin out hover:1 drop:1 end");
  EXPECT_EQ(story(AddDrag<SpriteDragNew>(), {0, 0, 0}), "begin hover:1 drop:1 end");
  // With nothing under the tip, SpriteDrag still sends a drop with a count of 0, and the twin
  // sends none.
  EXPECT_EQ(story(AddDrag(), {2, 0, 0}), "begin out drop:0 end");
  EXPECT_EQ(story(AddDrag<SpriteDragNew>(), {2, 0, 0}), "begin out end");

  AddThing("Under", {2, 0, 2})->object()->Add<DragEars>(diary);
  AddThing("Top", {2, 0, 1})->object()->Add<DragEars>(diary);
  // Both things under the tip are counted, but just the nearer one, Top, is named.
  EXPECT_EQ(story(AddDrag(), {2, 0, 0}), "begin hover:Top hover:2 drop:Top drop:2 end");
}

TEST_F(SpriteDragTest, TheLeanTwinTakesNoPressWhileLoading) {
  const auto drag = AddDrag<SpriteDragNew>();
  drag->dragCheckUI = false;
  InputUtil::isOnUI = true;
  Drag(At(thing), At({1, 1, 0}));
  // The flag is static and would reach into later tests, so it is put back before the check.
  InputUtil::isOnUI = false;
  EXPECT_EQ(TakeDiary(), "");
}

TEST_F(SpriteDragTest, BackEffectsRestoreItAndKeepItOutOfReachOnTheWay) {
  const auto drag = AddDrag();
  drag->releaseAutoBack = true;
  drag->dragOffsetZ = -1;
  drag->dragChangeOrder = 3;
  drag->dragChangeScale = 2;
  drag->dragChangeRotate = 30;
  // Added one time for the whole loop: the first tween home uses it up, so the second reports
  // "home" alone.
  drag->OnTweenBackActionOnce.Add(drag, Note("once"));
  for (const auto& [effect, story] : {std::pair(Effect::Immediately, "begin end"),
                                      {Effect::TweenPosition, "begin end home once"},
                                      {Effect::TweenScale, "begin end home"}}) {
    drag->backEffect = effect;
    PickUp();
    CarryTo({2, 2, 0});
    Release();
    // During a tween the drag is switched off, so the thing cannot be caught on its way. The next
    // round's pick-up shows that it is switched on again afterwards.
    EXPECT_EQ(drag->enabled(), effect == Effect::Immediately);
    Play(0.5f);
    EXPECT_EQ(TakeDiary(), story);
    EXPECT_THAT(thing->position(), Near(Vec3(0)));
    EXPECT_THAT(thing->localScale, Near(Vec3(1)));
    // Compares by the shortest turn, so an angle just under 360 counts as close to 0.
    EXPECT_NEAR(ShortestTurn(thing->eulerAngles().z, 0), 0, 1e-3);
    EXPECT_EQ(sprite->sortingOrder, 0);
  }

  drag->BackPosition(Effect::FadeOutDestroy, 0.5f);
  Play(0.5f);
  EXPECT_FALSE(thing);
  EXPECT_EQ(TakeDiary(), "home");
}

TEST_F(SpriteDragTest, BeforeAnyDragHomeIsWhereItStarted) {
  thing->SetPosition({1, 2, 0});
  thing->localScale = Vec3(2);
  const auto drag = AddDrag();
  thing->SetPosition({-1, 0, 0});
  drag->BackPosition();
  EXPECT_THAT(thing->position(), Near(Vec3(1, 2, 0)));
  // No frame has run since BackPosition, so the default way back is immediate and restores the
  // size too.
  EXPECT_THAT(thing->localScale, Near(Vec3(2)));
}

TEST_F(SpriteDragTest, APausedDragGoesOnAtTheNextPressOrEndsAtANewHome) {
  const auto drag = AddDrag();
  drag->releaseAutoBack = true;
  PickUp();
  drag->PauseDragState();
  CarryTo({1, 0, 0});
  Release();
  // The release during the pause neither moves the thing nor ends the drag, so no "end" is written
  // yet.
  EXPECT_THAT(thing->position(), Near(Vec3(0)));

  drag->ResumeDragState();
  PickUp();
  CarryTo({1, 0, 0});
  EXPECT_THAT(thing->position(), Near(Vec3(1, 0, 0)));

  drag->PauseDragState();
  drag->EndDragAndBackPosition({-2, 1, 0});
  EXPECT_THAT(thing->position(), Near(Vec3(-2, 1, 0)));
  // One begin and one end for two presses: the second press carried on the paused drag and did not
  // start another.
  EXPECT_EQ(TakeDiary(), "begin end");
}

TEST_F(SpriteDragTest, AListenerFollowsItFromTargetToTarget) {
  const Ref<Collider> cup = AddThing("Cup", {2, 0, 1}), jug = AddThing("Jug", {2, 1, 1});
  const Ref<Object> arrow = AddGroup({}, "Arrow");
  const auto drag = AddDrag();
  drag->sendHoverEvent = true;
  drag->dropRayCastMask = MaskOf("Default");
  // Puts the thing on a layer outside the drop mask, so the ray finds the targets under it and not
  // the thing itself.
  thing->layer = LayerNamed("captrue");
  const auto listener = thing->Add<SpriteDragHoverListener>();
  listener->AddSpecifiedTarget(cup, arrow);
  listener->AddSpecifiedTarget(jug);
  const auto noteTarget = [this](std::string lead) {
    return [=, this](auto, Ref<Object> target) { diary.push_back(lead + target->name); };
  };
  listener->callBack.OnHoverEnterEvent.Bind(noteTarget("enter:"));
  listener->callBack.OnHoverExitEvent.Bind(noteTarget("exit:"));
  listener->callBack.OnDropInEvent.Bind(noteTarget("in:"));
  listener->callBack.OnDropOutEvent.Bind(Note("missed"));
  arrow->SetActive(false);

  PickUp();
  EXPECT_TRUE(arrow->activeSelf());
  // Cup, jug, empty table, cup. Going straight from cup to jug raises no exit for the cup; the
  // exit comes when the jug is left for the empty table.
  for (const Vec3& stop : {Vec3(2, 0, 0), Vec3(2, 1, 0), Vec3(0, 1, 0), Vec3(2, 0, 0)}) {
    CarryTo(stop);
  }
  Release();
  EXPECT_EQ(TakeDiary(), "begin enter:Cup enter:Jug exit:Jug enter:Cup in:Cup end");
  EXPECT_FALSE(arrow->activeSelf());

  // The jug remains as a target but was added without an arrow, so nothing lights up at the next
  // pick-up.
  listener->RemoveSpecifiedTarget(cup->object(), false);
  PickUp();
  EXPECT_FALSE(arrow->activeSelf());
  Release();
  PickUp();
  CarryTo({-2, 0, 0});
  Release();
  // Let go over the cup, which is no longer a target, the thing reports neither a hit nor a miss;
  // over the bare table it reports a miss.
  EXPECT_EQ(TakeDiary(), "begin end begin missed end");
  EXPECT_EQ(listener->targetCount(), 1);
}

}  // namespace
}  // namespace quillomar
