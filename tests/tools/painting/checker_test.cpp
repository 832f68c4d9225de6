/*
 * Checks how a checker counts the points of a canvas that a brush has covered. Points are given in
 * units of 100 pixels, drawing goes through ClickDraw, Drawing or LerpDraw, and Progress gives the
 * covered share.
 */
#include "tools/painting/painting_test.h"

namespace quillomar {
namespace {

class CheckerTest : public PaintingTest {};

TEST_F(CheckerTest, PointsLieOnTheOpaquePartOfAPictureAtAnyCanvasSize) {
  const Pixels picture = Halves(100, 100, kRed, kClear);
  using testing::ElementsAre;
  EXPECT_THAT(ScribbleCheckData::FromAlpha(picture, {50, 50})->checkPoints,
              ElementsAre(Vec2(-0.25f, 0.25f), Vec2(0.25f, 0.25f)));
  // On 200 x 400 pixels, cells of 100 x 200 have centres 50 and 100 pixels from the middle; the
  // clear lower half gives no points.
  EXPECT_THAT(ScribbleCheckData::FromAlpha(picture, {100, 200}, {200, 400})->checkPoints,
              ElementsAre(Vec2(-0.5f, 1), Vec2(0.5f, 1)));
}

TEST_F(CheckerTest, ADabCoversWhatIsWithinThreeQuartersOfTheBrush) {
  // The painter's scale must not widen the checker's reach, which is 0.75 here and 1.5 after
  // SetBrushScale(2). A point exactly at the limit stays uncovered.
  painter->brushScale = 5;
  const auto checker = AddChecker({{0.74f, 0}, {0.75f, 0}, {1.49f, 0}, {1.5f, 0}});
  checker->ClickDraw(On(0, 0));
  EXPECT_EQ(checker->Progress(), 0.25f);
  checker->SetBrushScale(2);
  checker->ClickDraw(On(0, 0));
  EXPECT_EQ(checker->Progress(), 0.75f);
}

TEST_F(CheckerTest, AStrokeCoversItsWayAndAReversedOneUncoversIt) {
  const auto checker = AddChecker({{-1, 0}, {-0.1f, 0}, {0.5f, 0}, {0, 0.5f}});
  checker->Drawing(On(-1, 0));
  checker->Drawing(On(-1, 0));
  EXPECT_EQ(checker->Progress(), 0);
  checker->Drawing(On(1, 0));
  EXPECT_EQ(checker->Progress(), 0.75f);
  // Going back from 1 to 0.2 uncovers the point at 0.5, while the one at -0.1 stays covered.
  checker->Drawing(On(0.2f, 0), {}, true);
  EXPECT_EQ(checker->Progress(), 0.5f);
}

TEST_F(CheckerTest, OnlyACopyOfThePointsComesBackWholeAfterAReset) {
  const auto checker = AddChecker({{-1, 0}, {1, 0}});
  // The order matters: the pass with copies leaves the original points whole for the second pass,
  // which uses them up. There the covered point is gone after a reset, so the other one alone
  // makes 1.
  for (const auto& [copies, progress] : {std::pair(true, 0.5f), {false, 1.f}}) {
    checker->canResetData = copies;
    checker->Reset();
    checker->ClickDraw(On(-1, 0));
    checker->Reset();
    EXPECT_EQ(checker->Progress(), 0);
    checker->ClickDraw(On(1, 0));
    EXPECT_EQ(checker->Progress(), progress);
  }
  checker->Reset();
  EXPECT_EQ(checker->Progress(), 0) << "no points are left";
}

TEST_F(CheckerTest, EachPointHasAGridCellUnderItsCoordinates) {
  // The repeated point shares one cell, as cells are keyed by coordinates.
  const auto checker = AddChecker({{-0.5f, 1}, {0, 0}, {0, 0}});
  checker->checkData->gridSize = {50, 20};
  const auto cells = checker->GetGridsDic();
  ASSERT_THAT(cells, testing::ElementsAre(testing::Key("-0.5+1"), testing::Key("0+0")));
  EXPECT_THAT(cells.at("-0.5+1").min(), Near(Vec2(-0.75f, 0.9f)));
  EXPECT_THAT(cells.at("-0.5+1").size(), Near(Vec2(0.5f, 0.2f)));
}

TEST_F(CheckerTest, WithoutAPenAStrokeEndsAndCoversNothing) {
  painter->penTex = nullptr;
  const auto checker = AddChecker({{0, 0}});
  checker->LerpDraw({1, 0}, {0, 0});
  EXPECT_EQ(checker->Progress(), 0);
}

}  // namespace
}  // namespace quillomar
