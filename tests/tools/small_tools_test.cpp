/*
 * Checks small components that sit on a tool or a thing and answer touches or collisions. The
 * tests add them to an icon or a collider, let a frame pass for their setup, and read from the
 * diary which callbacks ran.
 */
#include "interaction/ui_drag.h"
#include "support/table_test.h"
#include "tools/touch_tool.h"
#include "tools/trigger_target.h"
#include "tools/ui_tool_complete_check.h"

namespace quillomar {
namespace {

class SmallToolsTest : public TableTest {
 protected:
  Ref<Object> icon = AddIcon(canvas, "Tool");
};

TEST_F(SmallToolsTest, ADoneToolShowsItsMarkAndOnlyShakesHoweverOftenItIsTouched) {
  const auto drag = icon->Add<UIDrag>();
  drag->OnBeginDragAction.Bind(Note("lifted"));
  const auto mark = icon->Add<UIToolCompleteCheck>()->doneImage = AddOrnament(icon, "Done", "");
  Frames(1);
  EXPECT_FALSE(mark->object()->activeSelf());
  Tap(At(icon));
  EXPECT_EQ(TakeDiary(), "lifted");

  // The check is told by the name of the message, and from then on the drag no longer lifts the
  // icon.
  icon->SendMessage("OnComplete");
  Play(0.8f);
  EXPECT_THAT(mark->object()->localScale, Near(Vec3(1)));
  // The touches follow each other faster than a shake dies down. The icon must still settle at its
  // first place, not at one it was shaken to.
  for (int touch = 0; touch < 5; ++touch) Drag(At(icon), {0, 0}, 2);
  EXPECT_NE(icon->localPosition(), Vec3(0));
  Play(0.5f);
  EXPECT_THAT(icon->localPosition(), Near(Vec3(0)));
  EXPECT_EQ(TakeDiary(), "");
}

TEST_F(SmallToolsTest, AClickToolPulsesAndNeverLifts) {
  icon->Add<UIDrag>()->OnBeginDragAction.Bind(Note("lifted"));
  const auto check = icon->Add<UIToolCompleteCheck>();
  check->clickTool = true;
  check->OnClickToolClick.Bind(Note("click"));
  Frames(1);
  Drag(At(icon), {0, 0}, 10);
  EXPECT_THAT(icon->localScale, Near(Vec3(1.2f)));
  // The missing "lifted" shows that the drag was held back although the finger moved away.
  EXPECT_EQ(TakeDiary(), "click");
}

TEST_F(SmallToolsTest, ATouchToolAnswersOnlyOnceItIsSwitchedOn) {
  icon->Add<UITouchScale>();
  const auto tool = icon->Add<TouchTool>();
  tool->OnTouchDown.Bind(Note("touched"));
  Frames(1);
  Tap(At(icon));
  // While it is off, the icon is not even hit, so the touch scale next to it gets nothing either.
  EXPECT_FALSE(ui::Raycast(At(icon)));
  tool->SetTouchEnable(true);
  Tap(At(icon));
  EXPECT_EQ(TakeDiary(), "touched");
}

TEST_F(SmallToolsTest, ATriggerTargetTellsOfEachArrivalOfATrigger) {
  const auto target = AddThing("Bowl")->object()->Add<TriggerTarget>();
  target->onTriggerEnter.Bind([this](Ref<Collider> other) { diary.push_back(other->name()); });
  AddThing("Table");
  const Ref<Collider> egg = AddThing("Egg");
  // The table stands where the bowl does but is no trigger, so it leaves no note.
  egg->isTrigger = true;
  // 0.9 and 0 belong to one arrival. Moving to -2 leaves the bowl, so the last 0 counts as a
  // second one.
  for (const float x : {2.f, 0.9f, 0.f, -2.f, 0.f}) {
    egg->object()->SetPosition({x, 0, 0});
    Frames(3);
  }
  EXPECT_EQ(TakeDiary(), "Egg Egg");
}

}  // namespace
}  // namespace quillomar
