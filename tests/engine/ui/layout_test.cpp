/*
 * Checks how sizes and places are worked out: a root canvas from the window, groups from their
 * children, a fitter from its ratio. The tests put boxes on the fixture's canvas and run a frame,
 * in which the layout is redone. They then compare the result with sums done by hand.
 */
#include "engine/ui/layout.h"

#include "engine/core/screen.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_test.h"

namespace quillomar {
namespace {

using Layout = UiTest;

TEST_F(Layout, ARootCanvasHasItsSizeAtOnceAndFollowsTheWindow) {
  Assemble([] { EXPECT_EQ(Canvas::CreateRoot("New")->object()->size(), Vec2(640, 960)); });
  const Ref<Object> corner = AddBox(canvas, "corner");
  corner->AnchorAt({1, 1}, {-50, -50});

  screen::SetWindowSize({1280, 2272});
  Frames(1);
  // The scale is 1280 / 640 = 2, so 2272 pixels make 1136 units. The corner box now begins at
  // pixel 1080, between the two points probed.
  EXPECT_EQ(canvas->size(), Vec2(640, 1136));
  EXPECT_EQ(ui::Raycast({1090, 2082}), corner);
  EXPECT_FALSE(ui::Raycast({1070, 2082}));
}

TEST_F(Layout, NestedGroupsFitTheirActiveChildrenWithinOneFrame) {
  const Ref<Object> column = AddBox(canvas, "column");
  const Ref<Object> row = AddBox(column, "row", {0, 60});
  const Ref<Object> last = AddBox(column, "last", {30, 40});
  const Ref<LayoutGroup> groups[] = {column->Add<VerticalLayoutGroup>(),
                                     row->Add<HorizontalLayoutGroup>()};
  for (const Ref<LayoutGroup>& group : groups) {
    group->spacing = 10;
    group->padding = 5;
    group->fitsContent = true;
  }
  const Ref<Object> a = AddBox(row, "a", {20, 20}), b = AddBox(row, "b", {40, 20});
  Frames(1);
  // Across, 5 + 20 + 10 + 40 + 5 = 80, while the height of 60 is the row's own. Down the column, 5
  // + 60 + 10 + 40 + 5 = 120.
  EXPECT_EQ(row->size(), Vec2(80, 60));
  EXPECT_EQ(column->size().y, 120);
  EXPECT_THAT(At(b), Near(kMiddle + Vec2(15, 25)));
  EXPECT_THAT(At(last), Near(kMiddle + Vec2(0, -35)));

  a->SetActive(false);
  Frames(1);
  EXPECT_THAT(At(b), Near(kMiddle + Vec2(0, 25)));

  b->SetAnchoredPosition({300, 300});
  Frames(1);
  EXPECT_EQ(b->anchoredPosition(), Vec2(300, 300)) << "a child may be animated out of line";
}

TEST_F(Layout, AFitterTakesTheLargestRectangleOfItsShape) {
  const Ref<AspectFitter> fitter = AddBox(canvas, "photo")->Add<AspectFitter>();
  fitter->object()->Stretch();
  // The ratio is width over height: 2 is limited by the width, 640 / 2 = 320, and 0.5 by the
  // height, 960 * 0.5 = 480.
  for (const auto& [ratio, size] : {std::pair(2.f, Vec2(640, 320)), {0.5f, Vec2(480, 960)}}) {
    fitter->aspectRatio = ratio;
    Frames(1);
    EXPECT_THAT(fitter->object()->size(), Near(size));
  }
}

}  // namespace
}  // namespace quillomar
