/*
 * Checks the tools that draw on a canvas while they are dragged, or under the finger once they are
 * tapped. AddTool and AddPen build an icon with a drag and note its events in the diary, so a test
 * can compare their order with what the screen shows. The picked tool is shared through
 * BaseTool::currentTool, which is why picking one tool affects another and why a reset or a
 * cleaner must leave it empty.
 */
#include "tools/painting/earser_tool.h"
#include "tools/painting/painting_test.h"
#include "tools/painting/scribble_clean_tool.h"
#include "tools/painting/scribble_tool.h"

namespace quillomar {
namespace {

class PaintToolsTest : public PaintingTest {
 protected:
  /// An icon below the canvas, which goes home when it is let go.
  template <class Tool>
  Ref<Tool> AddTool(float x) {
    const Ref<Object> icon = AddIcon(canvas, "Tool", {x * 100, -300});
    icon->Add<UIDrag>()->releaseAutoBack = true;
    const Ref<Tool> tool = icon->Add<Tool>();
    tool->onToolStart.Bind(Note("start"));
    tool->onToolEnd.Bind(Note("end"));
    return tool;
  }

  Ref<ScribbleTool> AddPen(float x) {
    const auto pen = AddTool<ScribbleTool>(x);
    pen->painterCanvas = painter;
    pen->hand = AddOrnament(canvas, "Hand", "", {0, 400});
    // The hand starts hidden, so that its being active later tells that the pen was picked up.
    pen->hand->object()->SetActive(false);
    pen->OnCheckComplete.Bind(Note("complete"));
    Frames(1);
    return pen;
  }

  void DragUpAcross(ObjectOf tool) { Drag(At(tool), At(tool) + Vec2(0, 500), 40); }
};

TEST_F(PaintToolsTest, ADraggedPenPaintsAtItsTipAndCompletesOnceAboveItsRate) {
  const auto pen = AddPen(0);
  pen->scribbleMode = ScribbleTool::ScribbleMode::DragPen;
  pen->check = AddChecker({{0, 0}, {1, 0}});
  pen->completeRate = 0.5f;
  DragUpAcross(pen);
  EXPECT_THAT(Seen(0, 0.5f), Shows(kRed));
  // One point of two is a progress of 0.5, which equals the rate but does not exceed it, so
  // nothing completes yet.
  EXPECT_EQ(TakeDiary(), "start end end");

  // The tip sits one unit to the right of the icon. The second drag therefore paints around x = 1
  // and covers the other point, and completion is noted once although the drag goes on.
  pen->drager()->triggerPos = AddGroup(pen->object(), "Tip", {100, 0, 0});
  DragUpAcross(pen);
  EXPECT_THAT(Seen(1, 0.5f), Shows(kRed));
  EXPECT_THAT(Seen(0.5f, 0.5f), Shows(kTable));
  EXPECT_EQ(TakeDiary(), "start complete end end");
}

TEST_F(PaintToolsTest, ATappedPenPaintsUnderAMovingFingerUntilItIsPutDown) {
  const auto pen = AddPen(0);
  Tap(At(pen));
  TakeDiary();
  // A move of 0.09 units is too short to leave paint, which the check at x = -0.95 confirms below.
  Drag(On(-1, 0.5f), On(-0.91f, 0.5f));
  EXPECT_EQ(TakeDiary(), "start");
  Drag(On(0, 0.5f), On(0, -2));
  EXPECT_EQ(TakeDiary(), "start end");
  EXPECT_THAT(pen->hand->object()->position(), Near(Vec3(0, -2, 0)));

  // Tapping the pen again puts it away. Its hand is hidden within half a second, and the next drag
  // at x = 1 leaves the table bare.
  Tap(At(pen));
  Play(0.5f);
  EXPECT_FALSE(pen->hand->object()->activeSelf());
  Drag(On(1, 0.5f), On(1, -0.5f));
  EXPECT_THAT(Seen(-0.95f, 0.5f), Shows(kTable));
  EXPECT_THAT(Seen(0, -0.5f), Shows(kGreen));
  EXPECT_THAT(Seen(1, -0.2f), Shows(kTable));
}

TEST_F(PaintToolsTest, ASecondPenTakesOverWithItsOwnPicture) {
  const auto first = AddPen(-1), second = AddPen(1);
  second->sourceTex = Texture::FromPixels(Pixels::Filled(300, 200, kBlack));
  Tap(At(first));
  Tap(At(second));
  Drag(On(0, 0.5f), On(0, -2));
  EXPECT_THAT(Seen(0, -0.5f), Shows(kBlack));
  EXPECT_TRUE(first->hand->object()->activeSelf());
  // The first hand is still where AddPen put it, 400 canvas units or 4 world units up, and did not
  // follow the finger.
  EXPECT_THAT(first->hand->object()->position(), Near(Vec3(0, 4, 0)));
}

TEST_F(PaintToolsTest, AResetFadesTheCanvasOutOverFiftyFramesAndReleasesIt) {
  const auto pen = AddPen(0);
  Tap(At(pen));
  painter->FillCanvas();
  pen->ResetStatus();
  Frames(20);
  // A second reset starts the fade afresh: 25 frames later red and blue are mixed half and half,
  // and the canvas lives until frame 50 counted from here.
  pen->ResetStatus();
  Frames(25);
  EXPECT_THAT(Seen(0, 0.5f), Shows(Color{0.5f, 0, 0.5f}));
  Frames(24);
  EXPECT_TRUE(painter->isInited());
  Frames(1);
  EXPECT_FALSE(painter->isInited());
  EXPECT_FALSE(BaseTool::currentTool);
}

TEST_F(PaintToolsTest, ACleanerPutsThePenDownAndWipesTheCanvas) {
  Tap(At(AddPen(-2)));
  painter->FillCanvas();
  const auto sponge = AddTool<ScribbleCleanTool>(0);
  // The empty first entry has to be passed over, and the painter after it still wiped.
  sponge->painterCanvas = {{}, painter};
  sponge->check = AddChecker({{0, 0}});
  sponge->OnCheckComplete.Bind(Note("complete"));
  // Drops the notes of the pen, so that the diary starts with the sponge.
  TakeDiary();

  DragUpAcross(sponge);
  EXPECT_EQ(TakeDiary(), "start start complete end end");
  EXPECT_THAT(Seen(0, 0.5f), Shows(kTable));
  EXPECT_THAT(Seen(1, 0.5f), Shows(kRed));
  EXPECT_FALSE(BaseTool::currentTool);
  EXPECT_FALSE(painter->isErase());
  // Disabling ends it once more, which must happen while the diary is still there.
  sponge->SetEnabled(false);
  EXPECT_EQ(TakeDiary(), "end end");
}

TEST_F(PaintToolsTest, AnEraserDrawsWithThePenOfEachCanvas) {
  // Both settings must be made before the first frame, when the canvas sets itself up as a whole
  // picture to be erased.
  painter->SetIsErase(true);
  painter->isAutoInit = true;
  const auto rubber = AddTool<EarserTool>(0);
  rubber->painterCanvas = {painter};
  Frames(1);
  DragUpAcross(rubber);
  EXPECT_EQ(TakeDiary(), "start start end end");
  EXPECT_THAT(Seen(0, -0.5f), Shows(kTable));
  EXPECT_THAT(Seen(1, -0.5f), Shows(kGreen));
}

}  // namespace
}  // namespace quillomar
