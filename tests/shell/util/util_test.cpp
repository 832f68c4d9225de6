/*
 * Checks small helpers for rectangles, shuffling, curves and renaming children, mostly by
 * comparing results with values worked out by hand.
 */
#include "shell/util/besizer_util.h"
#include "shell/util/math_util.h"
#include "shell/util/name_helper.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

using UtilTest = EngineTest;

TEST_F(UtilTest, RectanglesAreFlippedAndMustOverlapToIntersect) {
  Rect unit{0, 0, 1, 1}, neighbour{1, 0, 1, 1}, big{0, 0, 2, 2}, backwards{1, 1, -1, -1};
  EXPECT_FALSE(MathUtil::Intersect(unit, neighbour));
  EXPECT_TRUE(MathUtil::Intersect(big, backwards));
  // Intersect flips the caller's rectangle in place: (1, 1, -1, -1) becomes (0, 0, 1, 1).
  EXPECT_EQ(backwards, unit);
}

TEST_F(UtilTest, RandomSortKeepsEveryElement) {
  const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::vector<int> shuffled = MathUtil::RandomSort(sorted);
  EXPECT_NE(shuffled, sorted);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));
  EXPECT_TRUE(MathUtil::RandomSort(std::vector<int>()).empty());
}

TEST_F(UtilTest, ABezierCurveRunsBetweenItsAnchors) {
  for (const auto& [t, point] : {std::pair{0.f, Vec2(0, 0)}, {0.5f, {2, 3}}, {1.f, {4, 0}}}) {
    // The end anchor comes third and its handle fourth. At t = 0.5, x is (3 * 4 + 4) / 8 = 2 and y
    // is (3 * 4 + 3 * 4) / 8 = 3.
    EXPECT_THAT(BesizerUtil::GetBezierPoint({0, 0}, {0, 4}, {4, 0}, {4, 4}, t), Near(point));
  }
}

TEST_F(UtilTest, NameHelperRenamesOncePerTrigger) {
  const auto helper = Object::Create("Bar")->Add<NameHelper>();
  Object::Create("first", helper->object());
  const Ref<Object> second = Object::Create("second", helper->object());
  helper->namePrefix = "icon_";
  helper->开始更改 = true;
  Frames(1);
  helper->连续编号 = false;
  Frames(1);
  // The second frame renames nothing, since the trigger has cleared itself.
  EXPECT_EQ(second->name, "icon_2");
  helper->开始更改 = true;
  Frames(1);
  EXPECT_EQ(second->name, "icon_");
}

}  // namespace
}  // namespace quillomar
