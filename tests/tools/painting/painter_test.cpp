/*
 * Checks the painter itself: what Init, ClickDraw, Drawing and EndDraw leave on the screen for its
 * paint types and settings. The canvas spans 3 x 2 units around the origin and the pen reaches 0.2
 * units from its centre, so the points looked at lie just inside or outside those edges. Init
 * makes the canvas texture, the drawing calls change it, and Dispose gives it back, after which
 * Init can run again.
 */
#include "tools/painting/painting_test.h"

namespace quillomar {
namespace {

class PainterTest : public PaintingTest {
 protected:
  void Stroke(Vec2 from, Vec2 to, bool drawOutside = false) {
    painter->Drawing(from, {}, drawOutside);
    painter->Drawing(to, {}, drawOutside);
    // Without this the next stroke would be joined to the end of this one.
    painter->EndDraw();
  }
};

TEST_F(PainterTest, AStrokeRevealsThePictureAsWideAsThePen) {
  painter->Init();
  for (const bool solid : {true, false}) {
    painter->useVectorGraphic = solid;
    painter->ResetCanvas();
    // A stroke that goes nowhere leaves no paint, unlike a dab with ClickDraw.
    Stroke(On(1, 0.5f), On(1, 0.5f));
    Stroke(On(-1, 0.7f), On(-1, -0.3f));
    EXPECT_THAT(Seen(-1, 0.8f), Shows(kRed));
    EXPECT_THAT(Seen(-0.83f, -0.1f), Shows(kGreen));
    EXPECT_THAT(Seen(-0.77f, -0.1f), Shows(kTable));
    EXPECT_THAT(Seen(-1, -0.7f), Shows(kTable));
    EXPECT_THAT(Seen(1, 0.5f), Shows(kTable));
    // The corner is 0.17 away from the stroke's end both ways, or 0.24 in a straight line. That is
    // outside a round end of radius 0.2 but inside the square pen.
    EXPECT_THAT(Seen(-0.83f, 0.87f), Shows(solid ? kTable : kRed)) << "only a solid end is round";
  }
}

TEST_F(PainterTest, TheCanvasTakesThePicturesSizeAndPaintsWhereverItStands) {
  painter->object()->SetPosition({1, 2, 0});
  painter->object()->localScale = {0.5f, 0.5f, 1};
  painter->Init();
  const TexturePtr first = painter->renderTexture();
  // Neither a second Init nor a new width may replace the texture once it exists.
  painter->Init();
  painter->SetCanvasWidth(1);
  EXPECT_EQ(painter->renderTexture(), first);
  EXPECT_EQ(first->size(), Vec2(300, 200));

  painter->ClickDraw(On(1.5f, 2.25f));
  // At half scale the pen reaches 0.1 units, from 1.4 to 1.6, and the right edge of the canvas
  // lies at 1 + 1.5 / 2 = 1.75.
  EXPECT_THAT(Seen(1.58f, 2.25f), Shows(kRed));
  EXPECT_THAT(Seen(1.62f, 2.25f), Shows(kTable));
  painter->ShowScribbleComplete();
  EXPECT_THAT(Seen(1.73f, 1.52f), Shows(kGreen));
  EXPECT_THAT(Seen(1.77f, 1.52f), Shows(kTable));
}

TEST_F(PainterTest, WhatEndsOffTheCanvasIsDrawnOnlyWhenAskedFor) {
  painter->Init();
  // The canvas ends at 1.5. This dab would reach back to 1.31 and colour the point at 1.45, but
  // its centre is outside, so it is dropped whole.
  painter->ClickDraw(On(1.51f, 0.5f));
  Stroke(On(1, 0.5f), On(2, 0.5f));
  EXPECT_THAT(Seen(1.45f, 0.5f), Shows(kTable));
  Stroke(On(1, 0.5f), On(2, 0.5f), true);
  EXPECT_THAT(Seen(1.45f, 0.5f), Shows(kRed));
}

TEST_F(PainterTest, AnEraserStartsWholeAndLosesUprightBites) {
  painter->SetIsErase(true);
  painter->penTex = Texture::FromPixels(Halves(40, 40, kWhite, kClear));
  painter->Init();
  // The upper half of the pen alone is opaque, so the bite runs from 0.5 to 0.7. A pen drawn
  // upside down would cut below 0.5 instead.
  painter->ClickDraw(On(0, 0.5f), {}, nullptr, 2);
  EXPECT_THAT(Seen(0, 0.6f), Shows(kTable));
  EXPECT_THAT(Seen(0, 0.4f), Shows(kRed));
  EXPECT_THAT(Seen(0, 0.75f), Shows(kRed));

  // For an eraser, complete means that nothing of the picture is left, and a reset makes it whole
  // again.
  painter->ShowScribbleComplete();
  EXPECT_THAT(Seen(1, -0.5f), Shows(kTable));
  painter->ResetCanvas();
  EXPECT_THAT(Seen(0, 0.6f), Shows(kRed));
}

TEST_F(PainterTest, LinesTakeThePensColourAndCanBeErasedAndMasked) {
  painter->paintType = PaintType::DrawLine;
  painter->penColor = Color::Hex(0xff8040);
  painter->Init();
  painter->ShowScribbleComplete();
  Stroke(On(-1, 0), On(1, 0));
  painter->SetIsErase(true);
  Stroke(On(0, -0.5f), On(0, 0.5f));
  painter->SetIsErase(false);
  // The new colour applies to later strokes; the first line keeps its own.
  painter->penColor = kWhite;
  Stroke(On(1, -0.5f), On(1, 0.5f));
  EXPECT_THAT(Seen(-0.5f, 0), Shows(Color::Hex(0xff8040)));
  EXPECT_THAT(Seen(0, 0), Shows(kTable));
  EXPECT_THAT(Seen(1, -0.4f), Shows(kWhite));

  // The mask also acts on lines already drawn, hiding their lower half.
  painter->SetMaskTexture(Texture::FromPixels(Halves(100, 100, kWhite, kClear)));
  EXPECT_THAT(Seen(1, 0.4f), Shows(kWhite));
  EXPECT_THAT(Seen(1, -0.4f), Shows(kTable));
}

TEST_F(PainterTest, AColourfulLineMovesThroughItsCycle) {
  painter->paintType = PaintType::DrawColorfulLine;
  painter->paintColorful = {kRed, kGreen};
  painter->colorChangeRate = 2;
  painter->Init();
  for (int frame = 0; frame < 40; ++frame) {
    // A frame passes before each step, giving the colour time to change along the line.
    Frames(1);
    painter->Drawing(On(-1.4f + 0.07f * static_cast<float>(frame), 0));
  }
  EXPECT_GT(Seen(0.45f, 0).g, Seen(-1.4f, 0).g + 0.4f);
  // The line turns greener up to about x = 0.45 and then heads back to red, which closes the cycle
  // at index 0.
  EXPECT_LT(Seen(1.3f, 0).g, Seen(0.45f, 0).g);
  EXPECT_EQ(painter->ColorfulIndex, 0);
}

TEST_F(PainterTest, SettingsOfNothingAreHarmless) {
  painter->paintType = PaintType::DrawColorfulLine;
  painter->useVectorGraphic = false;
  // Here there is no canvas yet and the list of colours is empty.
  Stroke(On(-1, 0), On(1, 0));
  painter->Init();
  painter->brushScale = 0;
  Stroke(On(-1, 0), On(1, 0));
  EXPECT_THAT(Seen(0, 0), Shows(kTable));

  painter->brushScale = 1;
  painter->paintColorful = {kRed};
  // Taken literally, a gap of 1e-12 would need 2e12 dabs for these two units, and a gap of 0 would
  // never arrive.
  for (const float gap : {0.f, 1e-12f}) {
    painter->ClearCanvas();
    painter->drawLerpDamp = gap;
    Stroke(On(-1, 0), On(1, 0));
    EXPECT_THAT(Seen(0, 0), Shows(kRed));
  }
}

TEST_F(PainterTest, ItReleasesItsCanvasAndCanStartAgain) {
  const std::size_t textures = Texture::liveCount();
  painter->isShowSource = true;
  painter->Init();
  painter->Dispose();
  EXPECT_EQ(Texture::liveCount(), textures);
  EXPECT_THAT(Seen(0, 0.5f), Shows(kTable));
  painter->Init();
  // With the source shown, a new Init brings the picture back without a stroke.
  EXPECT_THAT(Seen(0, 0.5f), Shows(kRed));
}

}  // namespace
}  // namespace quillomar
