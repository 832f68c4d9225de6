/*
 * Plays drags and taps on one icon to check how a tool answers them: its looks, sounds, tips, hop,
 * swing and flip, and how it shares a swipe with a scrolling bar. The fixture puts a UIDrag and a
 * BaseTool on the same icon. The tests set the tool's fields, let a frame pass so that it starts,
 * then drive the pointer or call the tool, and look at the objects, the sounds or the notes in the
 * diary.
 */
#include "tools/base_tool.h"

#include "shell/audio/audio_manager.h"
#include "shell/scroll/page_view.h"
#include "support/table_test.h"

namespace quillomar {
namespace {

class BaseToolTest : public TableTest {
 protected:
  BaseToolTest() {
    drag->releaseAutoBack = true;
    tool->tool_default_Image = AddOrnament(icon, "Picture", "");
  }

  Ref<Object> icon = AddIcon(canvas, "Tool");
  Ref<UIDrag> drag = icon->Add<UIDrag>();
  Ref<BaseTool> tool = icon->Add<BaseTool>();
};

TEST_F(BaseToolTest, ADragSwapsItsLookAndLoopsItsSoundButSpeaksOnlyOnce) {
  tool->tool_use_go = AddGroup(icon, "InUse");
  tool->tool_bottom_img = AddOrnament(canvas, "Shadow", "");
  tool->startDragSoundPath = "Vo/bag_in";
  tool->dragingToolSoundPath = "Vo/stir_spoon";
  tool->startDragVoicePath = "Vo/5";
  tool->endDragSoundPath = "Vo/plate";
  Frames(1);

  for (int round = 0; round < 2; ++round) {
    Press(At(icon));
    Play(0.5f);
    EXPECT_TRUE(tool->tool_use_go->activeSelf());
    EXPECT_EQ(tool->tool_bottom_img->color.a, 0);
    EXPECT_TRUE(AudioManager::Instance()->GetMusicByPath("Vo/stir_spoon"));
    EXPECT_FALSE(ui::Raycast(At(icon)));
    Release();
    Play(5);
    EXPECT_FALSE(tool->tool_use_go->activeSelf());
    EXPECT_EQ(tool->tool_bottom_img->color.a, 1);
    EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("Vo/stir_spoon"));
  }
  // Each round adds the start, loop and end sounds, but the voice 5 comes in the first one only:
  // four entries, then three.
  EXPECT_THAT(sounds, testing::ElementsAre("Vo/bag_in", "stir_spoon", "5", "Vo/plate", "Vo/bag_in",
                                           "stir_spoon", "Vo/plate"));
}

TEST_F(BaseToolTest, DestroyingItInMidDragStopsItsLoop) {
  tool->dragingToolSoundPath = "Vo/stir_spoon";
  Frames(1);
  Press(At(icon));
  DestroyNow(tool);
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("Vo/stir_spoon"));
}

TEST_F(BaseToolTest, NoLoopOutlastsADragThatWasDroppedSilentlyOrCancelled) {
  tool->dragingToolSoundPath = "Vo/stir_spoon";
  Frames(1);
  Press(At(icon));
  // The release falls while dragging is switched off, so stopping the loop must not depend on the
  // normal end of a drag.
  tool->SetDragEnable(false);
  Release();
  tool->SetDragEnable(true);

  Press(At(icon));
  SlideTo(At({1, 1, 0}));
  // A cancel puts the icon back within a frame and leaves dragging switched off.
  tool->CancelDrag();
  Frames(1);
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("Vo/stir_spoon"));
  EXPECT_THAT(icon->position(), Near(Vec3(0)));
  EXPECT_FALSE(drag->canDrag());
}

TEST_F(BaseToolTest, QuittingInMidDragLeavesNothingBehind) {
  tool->dragingToolSoundPath = "Vo/stir_spoon";
  Frames(1);
  Press(At(icon));
  Restart();
  EXPECT_EQ(Entity::liveCount(), 0);
}

TEST_F(BaseToolTest, EachDragShowsTheTipsForThreeSecondsOfItsOwn) {
  const Ref<Object> tip = AddGroup(canvas, "Tip");
  tool->draggingTips = {tip};
  Frames(1);
  Tap(At(icon));
  EXPECT_FALSE(tip->activeSelf());
  Play(2);
  // The first drag's three seconds would run out one second into this one. The tip must outlive
  // them and go between 2.9 and 3.1 seconds after this press.
  Press(At(icon));
  Play(2.9f);
  EXPECT_TRUE(tip->activeSelf());
  Play(0.2f);
  EXPECT_FALSE(tip->activeSelf());
}

TEST_F(BaseToolTest, ATapClicksWhileItStaysCloseAndSlow) {
  tool->onToolClick.Bind(Note("click"));
  Frames(1);
  struct Case {
    float way, lastStep;
    bool clicks;
  };
  // A way of 11 still clicks and 12 does not, and a last step of 2 is too fast even on a short
  // way. For {11, 1} the pointer moves 10 and the release adds the last 1.
  for (const auto& [way, lastStep, clicks] :
       {Case{0, 0, true}, {11, 1, true}, {12, 1, false}, {5, 2, false}}) {
    const Vec2 start = At(icon);
    Press(start);
    MoveTo(start + Vec2(way - lastStep, 0));
    input::Release(start + Vec2(way, 0));
    Frames(1);
    EXPECT_EQ(TakeDiary(), clicks ? "click" : "") << way;
  }
}

TEST_F(BaseToolTest, AClickMakesItHopAndItCannotBeLiftedUntilItLands) {
  tool->enableClickAnim = true;
  Frames(1);
  Tap(At(icon));
  Frames(5);
  EXPECT_NEAR(tool->tool_default_Image->object()->localPosition().y, 25, 1e-3);
  Press(At(icon));
  EXPECT_FALSE(drag->isDragging());
  Release();
  Play(0.3f);
  Press(At(icon));
  EXPECT_TRUE(drag->isDragging());
}

TEST_F(BaseToolTest, ItRisesAndSwingsUntilItIsReset) {
  const Ref<Object> picture = tool->tool_default_Image->object();
  Frames(1);
  tool->PlayRotateAnim();
  Play(0.25f);
  // Angles are read back between 0 and 360, so a swing to -15 appears as 345. Half a second leads
  // from one side to the other.
  for (const float angle : {15.f, 345.f, 15.f}) {
    EXPECT_NEAR(picture->localEulerAngles().z, angle, 1.1f);
    Play(0.5f);
  }
  EXPECT_EQ(picture->anchoredPosition().y, 25);

  tool->ResetAnim();
  Play(0.6f);
  EXPECT_THAT(picture->anchoredPosition(), Near(Vec2(0)));
  EXPECT_THAT(picture->localEulerAngles(), Near(Vec3(0)));
}

TEST_F(BaseToolTest, ItTurnsRoundAtTheEdgesAndKeepsFacingThatWay) {
  tool->canEdgeFlip = true;
  Frames(1);
  Press(At(icon));
  // The cases are steps of one drag, so their order matters: 19 turns the picture to -1, 620 keeps
  // that, and 621 turns it back.
  for (const auto& [x, facing] : {std::pair(20, 1), {19, -1}, {620, -1}, {621, 1}}) {
    MoveTo({x, 480});
    EXPECT_EQ(tool->tool_default_Image->object()->localScale.x, facing) << x;
  }
}

TEST_F(BaseToolTest, ASidewaysSwipeTurnsItsBarAndAnUpwardOneLiftsIt) {
  const auto bar = AddGroup(canvas, "Bar", {-300, 0, 0})->Add<PageView>();
  bar->object()->sizeDelta = {400, 100};
  bar->vertical = false;
  bar->content = AddGroup(bar->object(), "Content");
  bar->content->sizeDelta = {800, 100};
  icon->SetParent(AddGroup(bar->content, "First"), Keep::Local);
  AddGroup(bar->content, "Second", {400, 0, 0});
  // The drag must not begin with the press, because DragValidCheck needs a movement to tell a lift
  // from a swipe.
  drag->dragOnPointerDown = false;
  drag->DragValidCheckEvent.Add(tool.get(), &BaseTool::DragValidCheck);
  tool->onToolStart.Bind(Note("lifted"));
  Frames(2);

  const Vec2 start = At(icon);
  Press(start);
  // This first upward step decides for the tool, so the long way to the left that follows no
  // longer turns the page.
  MoveTo(start + Vec2(0, 30));
  SlideTo(start + Vec2(-250, 100), 5);
  Release();
  EXPECT_EQ(TakeDiary(), "lifted");
  EXPECT_EQ(bar->currentPage(), 0);

  Play(1);
  Drag(At(icon), At(icon) + Vec2(-250, 20), 5);
  EXPECT_EQ(TakeDiary(), "");
  EXPECT_EQ(bar->currentPage(), 1);
}

}  // namespace
}  // namespace quillomar
