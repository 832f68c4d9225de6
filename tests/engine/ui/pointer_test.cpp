/*
 * Checks which object a press, drag or release reaches, and in what order the handlers hear of it.
 * Listeners on the boxes append "name event" to one shared list, which the tests compare with the
 * sequence they expect. Other tests ask the raycast directly what lies under a point, and the last
 * ones tap real buttons and toggles. Input takes effect when frames run, so the order of input
 * calls and frames is part of what is tested.
 */
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_test.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

// Notes what a press brings to its object. The list belongs to the fixture and is held by
// reference, so it must outlive the component. With `grabs` set, the press itself marks the event
// as dragging, before the pointer has moved.
struct PressListener : Component, PressHandler {
  explicit PressListener(Heard* heard) : heard(*heard) {}
  void OnPointerDown(PointerEvent& event) override {
    heard.push_back(name() + " down");
    if (grabs) event.dragging = true;
  }
  void OnPointerUp(PointerEvent&) override { heard.push_back(name() + " up"); }
  void OnPointerClick(PointerEvent&) override { heard.push_back(name() + " click"); }

  Heard& heard;
  bool grabs = false;
};

struct DragListener : Component, DragHandler {
  explicit DragListener(Heard* heard) : heard(*heard) {}
  void OnBeginDrag(PointerEvent&) override { heard.push_back(name() + " begin"); }
  void OnDrag(PointerEvent&) override { heard.push_back(name() + " drag"); }
  void OnEndDrag(PointerEvent&) override { heard.push_back(name() + " end"); }
  // An exit does not end the drag, so the two are noted apart.
  void OnPointerExit(PointerEvent&) override { heard.push_back(name() + " exit"); }

  Heard& heard;
};

struct Refuser : Component, HitFilter {
  bool IsRaycastLocationValid(Vec2) const override { return false; }
};

// A box of 100 in the centre of a list of 400, with a press listener on the box alone. The members
// are built in the order they stand: `list` has to precede `box`, its child, and `listener` is
// filled in the constructor's body, when both exist.
class Pointer : public UiTest {
 protected:
  Pointer() { listener = box->Add<PressListener>(&heard); }
  // Hands over what was heard and leaves the list empty, so that the next check sees new events
  // only.
  Heard Take() { return std::exchange(heard, {}); }

  Heard heard;
  Ref<Object> list = AddBox(canvas, "list", {400, 400});
  Ref<Object> box = AddBox(list, "box");
  Ref<PressListener> listener;
};

TEST_F(Pointer, APressClimbsToTheFirstObjectWithAnEnabledHandlerAndReachesAllOfThem) {
  list->Add<PressListener>(&heard);
  box->Add<PressListener>(&heard);
  // The picture is on top and takes the hit, but its one listener is disabled, so the search
  // climbs on to the box. It stops there: the list has an enabled listener and hears nothing.
  AddBox(box, "picture")->Add<PressListener>(&heard)->SetEnabled(false);
  Press(kMiddle);
  EXPECT_THAT(heard, ElementsAre("box down", "box down"));
}

TEST_F(Pointer, ATapWithinOneFrameIsNotLost) {
  // Press and release both arrive before a frame has run, so the state at the frame's start would
  // show no finger at all.
  input::Press(kMiddle);
  input::Release(kMiddle);
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("box down", "box up", "box click"));
}

TEST_F(Pointer, AReleaseElsewhereOrALostFocusIsNoClick) {
  // The point {10, 10} is outside the box and the list, which begins at x = 320 - 200 = 120.
  Drag(kMiddle, {10, 10});
  EXPECT_THAT(Take(), ElementsAre("box down", "box up"));
  Press(kMiddle);
  // Losing the focus ends the press as a release would, with an up but no click, though the finger
  // never left the box.
  input::SetFocused(false);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("box down", "box up"));
}

TEST_F(Pointer, ADragBeginsAfterTenPixelsAndIsSilentWhileThePointerRests) {
  box->Add<DragListener>(&heard);
  Press(kMiddle);
  MoveTo(kMiddle + Vec2(9, 0));
  EXPECT_THAT(Take(), ElementsAre("box down"));
  // The tenth pixel brings the begin and the first drag together. The five frames at rest add no
  // further drag.
  MoveTo(kMiddle + Vec2(10, 0));
  Frames(5);
  EXPECT_THAT(Take(), ElementsAre("box begin", "box drag"));
  // The box reaches 50 from its centre, so 90 is outside: the exit comes first, and the drag goes
  // on out there.
  MoveTo(kMiddle + Vec2(90, 0));
  MoveTo(kMiddle);
  EXPECT_THAT(Take(), ElementsAre("box exit", "box drag", "box drag"));
  Release();
  // The finger is back on the box, and the box itself took the drag, so the click still counts.
  // The end of the drag comes after it.
  EXPECT_THAT(Take(), ElementsAre("box up", "box click", "box end"));
}

TEST_F(Pointer, AnAncestorThatTakesTheDragTakesAwayTheClick) {
  list->Add<DragListener>(&heard);
  // Five pixels are below the threshold, so this is still a tap. At twenty the list takes the
  // drag, and the box gets its up without a click.
  Drag(kMiddle, kMiddle + Vec2(5, 0), 1);
  EXPECT_THAT(Take(), ElementsAre("box down", "box up", "box click"));
  Drag(kMiddle, kMiddle + Vec2(20, 0), 1);
  EXPECT_THAT(Take(), ElementsAre("box down", "list begin", "list drag", "box up", "list end"));
}

TEST_F(Pointer, AHandlerMayBeginTheDragAtThePress) {
  listener->grabs = true;
  box->Add<DragListener>(&heard);
  Press(kMiddle);
  MoveTo(kMiddle + Vec2(1, 0));
  // There is no "box begin": the drag is already on at the press, so a move of one pixel is a drag
  // at once.
  EXPECT_THAT(heard, ElementsAre("box down", "box drag"));
}

TEST_F(Pointer, AnObjectThatRefusesNewHitsWhileHeldStillGetsItsClick) {
  Press(kMiddle);
  // The filter counts when a new target is looked for. The release goes to the box that was
  // pressed, while the tap after it finds the box closed to hits.
  box->Add<Refuser>();
  Release();
  Tap(kMiddle);
  EXPECT_THAT(heard, ElementsAre("box down", "box up", "box click"));
}

TEST_F(Pointer, WhatIsDestroyedUnderTheFingerHearsNoMore) {
  box->Add<DragListener>(&heard);
  Press(kMiddle);
  Take();
  // The box goes with its parent, listeners included, while a press on it is still under way.
  DestroyNow(list);
  MoveTo({0, 0});
  Release();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Pointer, WhatTakesHitsAndWhatLetsThemThrough) {
  struct Case {
    const char* what;
    bool hit;
    // Changes the cover or its parent before the raycast. No frame runs in between, so the raycast
    // has to see the change at once.
    void (*arrange)(Object& cover, Object& parent);
  };
  const Case cases[] = {
      {"transparent", true, [](Object& o, Object&) { o.Get<Image>()->color = kClear; }},
      {"mirrored", true, [](Object& o, Object&) { o.localScale.x = -1; }},
      {"turned onto the point", true,
       [](Object& o, Object&) {
         o.sizeDelta = {10, 100};
         o.SetLocalEulerAngles({0, 0, 90});
       }},
      {"turned off the point", false,
       [](Object& o, Object&) {
         o.sizeDelta = {100, 10};
         o.SetLocalEulerAngles({0, 0, 90});
       }},
      {"no target", false, [](Object& o, Object&) { o.Get<Image>()->raycastTarget = false; }},
      {"disabled", false, [](Object& o, Object&) { o.Get<Image>()->SetEnabled(false); }},
      {"inactive", false, [](Object&, Object& p) { p.SetActive(false); }},
      {"scaled to nothing", false, [](Object&, Object& p) { p.localScale = Vec3(0); }},
      {"masked", false, [](Object&, Object& p) { p.Add<RectMask>(); }},
      {"filtered", false, [](Object&, Object& p) { p.Add<Refuser>(); }},
      {"in a group", false,
       [](Object&, Object& p) { p.Add<AlphaGroup>()->blocksRaycasts = false; }},
  };
  // The point is 30 to the right of the centre: inside the cover, which reaches 50, and outside
  // the parent, which reaches 10. A miss therefore falls through to the fixture's box, and a mask
  // on the parent cuts the cover off there. Turned by 90 degrees, a cover of 10 x 100 reaches 50
  // sideways, and one of 100 x 10 only 5.
  for (const Case& c : cases) {
    const Ref<Object> parent = AddBox(canvas, "parent", {20, 20});
    const Ref<Object> cover = AddBox(parent, "cover");
    c.arrange(*cover, *parent);
    EXPECT_EQ(ui::Raycast(kMiddle + Vec2(30, 0))->name, c.hit ? "cover" : "box") << c.what;
    DestroyNow(parent);
  }
}

TEST_F(Pointer, CanvasesTakeHitsInTheOrderTheyAreDrawn) {
  const Ref<Canvas> nested = box->Add<Canvas>();
  nested->sortingLayer = "UI";
  // This lifts the box above "later", which comes after it in the same canvas and would otherwise
  // cover it.
  nested->sortingOrder = 50;
  AddBox(canvas, "later");
  EXPECT_EQ(ui::Raycast(kMiddle)->name, "box");

  const Ref<Canvas> other = Canvas::CreateRoot("Other", 60);
  AddBox(other->object(), "other");
  EXPECT_EQ(ui::Raycast(kMiddle)->name, "other");
  // At this distance the order of 60 no longer beats the box's 50. As an overlay the canvas wins
  // again, even with order 0.
  other->SetPlaneDistance(2000);
  EXPECT_EQ(ui::Raycast(kMiddle)->name, "box");
  other->overlay = true;
  other->sortingOrder = 0;
  EXPECT_EQ(ui::Raycast(kMiddle)->name, "other");
}

TEST_F(Pointer, AButtonThatIsNotInteractableSwallowsThePress) {
  const Ref<Button> button = AddBox(box, "button")->Add<Button>();
  button->onClick.Bind([&] { heard.push_back("clicked"); });
  Tap(kMiddle);
  // The button still takes the press when it is switched off. If it let it pass, the listener on
  // the box would note a "box down".
  button->interactable = false;
  Tap(kMiddle);
  EXPECT_THAT(heard, ElementsAre("clicked"));
}

TEST_F(Pointer, AGroupKeepsOneToggleOnUnlessItMayBeSwitchedOff) {
  const Ref<ToggleGroup> group = list->Add<ToggleGroup>();
  const auto addToggle = [&](std::string name, float x) {
    const Ref<Toggle> toggle = AddBox(list, name, {100, 100}, {x, 0})->Add<Toggle>();
    toggle->group = group;
    toggle->onMark = Object::Create("mark", toggle->object());
    // The callback outlives this lambda's locals, so it copies `name`. `heard` is reached through
    // `this`.
    toggle->onValueChanged.Bind([=, this](bool on) { heard.push_back(name + (on ? "+" : "-")); });
    return toggle;
  };
  const Ref<Toggle> a = addToggle("a", -150), b = addToggle("b", 150);
  // The second tap on a is ignored, since it would leave the group with none on. Tapping b turns a
  // off before b goes on.
  for (const Ref<Toggle>& toggle : {a, a, b}) Tap(At(toggle));
  EXPECT_THAT(Take(), ElementsAre("a+", "a-", "b+"));
  EXPECT_FALSE(a->onMark->activeSelf());
  EXPECT_TRUE(b->onMark->activeSelf());

  group->allowSwitchOff = true;
  Tap(At(b));
  EXPECT_THAT(Take(), ElementsAre("b-"));
}

}  // namespace
}  // namespace quillomar
