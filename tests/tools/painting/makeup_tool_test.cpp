/*
 * Checks a brush that paints a stroke on a painter of its own and leaves the result on the canvas
 * when it is let go. AddBrush ties an icon to the fixture's canvas, BrushUp holds the stroke open,
 * and Release ends it. Counting the painters in the scene shows whether a stroke is still pending,
 * and the screen shows what remained.
 */
#include "tools/painting/makeup_tool.h"

#include "tools/painting/painting_test.h"

namespace quillomar {
namespace {

class MakeupToolTest : public PaintingTest {
 protected:
  MakeupToolTest() { painter->paintType = PaintType::None; }

  /// An icon below the canvas, which goes home when it is let go.
  Ref<MakeupTool> AddBrush(float x, Color top, Color bottom) {
    const Ref<Object> icon = AddIcon(canvas, "Brush", {x * 100, -300});
    icon->Add<UIDrag>()->releaseAutoBack = true;
    const auto brush = icon->Add<MakeupTool>();
    brush->painterCanvas = painter;
    brush->sourceTex = Texture::FromPixels(Halves(300, 200, top, bottom));
    Frames(1);
    return brush;
  }

  /// Leaves the brush held above the canvas, and out of the picture.
  void BrushUp(Ref<MakeupTool> brush) {
    Press(At(brush));
    SlideTo(At(brush) + Vec2(0, 700), 60);
  }

  static std::size_t painterCount() { return scene::FindAll<RenderTexturePainter>().size(); }
};

TEST_F(MakeupToolTest, TheMakeupStaysExactlyWhereItWasPainted) {
  for (const PaintType type : {PaintType::None, PaintType::Scribble}) {
    // The canvas of the previous round has to go, so that the next paint type starts on an empty
    // one.
    painter->Dispose();
    painter->paintType = type;
    const auto brush = AddBrush(1, kRed, kGreen);
    brush->penScale = 0.5f;
    // The icon flies home after the release, so it is made invisible to let the two screens match
    // pixel for pixel.
    brush->object()->Get<Image>()->color = kClear;
    BrushUp(brush);
    // One painter is the canvas and the other carries the unfinished stroke.
    EXPECT_EQ(painterCount(), 2);
    const Pixels during = graphics::ReadScreen();

    Release();
    EXPECT_EQ(painterCount(), 1);
    // Half of the 40 pixel pen is 0.2 units at scale 0.5 across, so the stroke at x = 1 runs from
    // 0.9 to 1.1.
    EXPECT_THAT(Seen(1.08f, 0.95f), Shows(kRed));
    EXPECT_THAT(Seen(0.92f, -0.95f), Shows(kGreen));
    EXPECT_THAT(Seen(0.88f, 0.5f), Shows(kTable));
    EXPECT_TRUE(graphics::ReadScreen().rgba == during.rgba);
    DestroyNow(brush->object());
  }
}

TEST_F(MakeupToolTest, NewMakeupReplacesTheOldOnlyUnderItsStroke) {
  const auto wide = AddBrush(0, kRed, kRed);
  // Four times the pen is 1.6 units wide, enough to put red at x = 0.5, beyond the narrow stroke's
  // edge at 0.2.
  wide->penScale = 4;
  BrushUp(wide);
  Release();
  DestroyNow(wide->object());

  const auto narrow = AddBrush(0, kBlack, kClear);
  narrow->onToolStart.Bind(Note("start"));
  narrow->onToolEnd.Bind(Note("end"));
  BrushUp(narrow);
  Release();
  EXPECT_EQ(TakeDiary(), "start start end end");
  // Going home again ends the drag once more, with no stroke to stamp.
  narrow->drager()->BackPosition();
  EXPECT_THAT(Seen(0, 0.5f), Shows(kBlack));
  // The clear lower half of the new picture also replaces the red, so the table shows through.
  EXPECT_THAT(Seen(0, -0.5f), Shows(kTable));
  EXPECT_THAT(Seen(0.5f, 0.5f), Shows(kRed));
}

TEST_F(MakeupToolTest, ASecondCanvasGetsItsOwnPictureAndALockedStrokeIsNotLeftOver) {
  const auto brush = AddBrush(0, kRed, kRed);
  brush->painterCanvas2 = AddGroup({}, "Second", {0, 2.2f, 0})->Add<RenderTexturePainter>();
  brush->painterCanvas2->paintType = PaintType::None;
  brush->sourceTex2 = Texture::FromPixels(Pixels::Filled(100, 100, kGreen));
  // The second canvas has no pen of its own, so the brush brings one for both.
  brush->penTex = painter->penTex;
  BrushUp(brush);
  EXPECT_EQ(painterCount(), 4);
  // The lock comes in the middle of the stroke. After the release and a new tap just the two
  // canvases may be left, with both pictures in place.
  brush->SetDragEnable(false);
  Release();
  brush->SetDragEnable(true);
  Tap(At(brush));
  EXPECT_EQ(painterCount(), 2);
  EXPECT_THAT(Seen(0, 0), Shows(kRed));
  EXPECT_THAT(Seen(0, 2.2f), Shows(kGreen));
}

}  // namespace
}  // namespace quillomar
