/*
 * Drags and taps a row of 100-unit items and checks which one settles in the middle, how the items
 * are scaled and stacked, and when a tap selects.
 */
#include "shell/scroll/center_view.h"

#include <cmath>

#include "shell/scroll/scroll_test.h"

namespace quillomar {
namespace {

using CenterViewTest = ScrollTest;

TEST_F(CenterViewTest, AQuickDragThrowsFurtherThanASlowOne) {
  for (const auto& [frames, item] : {std::pair{60, 2}, {15, 4}}) {
    const auto view = AddView<CenterView>(8, 100);
    view->GotoPage(1, false);
    view->movement = ScrollView::Movement::Unrestricted;
    // The drag covers little more than one item. Over 60 frames it goes from item 1 to 2, but in
    // 15 frames the throw carries it on to 4.
    Drag(kMiddle, kMiddle - Vec2(110, 0), frames);
    Play(1);
    EXPECT_EQ(view->currentPage(), item);
    EXPECT_EQ(view->CenterItem()->object(), Page(item));
    EXPECT_THAT(At(Page(item)), Near(kMiddle));
    DestroyNow(view->object());
  }
}

TEST_F(CenterViewTest, AnItemDraggedExactlyToTheCentreBecomesTheCurrentPage) {
  const auto view = AddView<CenterView>(8, 100);
  view->movement = ScrollView::Movement::Unrestricted;
  const Vec2 finger = kMiddle - Vec2(30, 0);
  Press(kMiddle);
  MoveTo(finger);
  // The item's place is read once the drag is under way, so the slide covers exactly the distance
  // that is left.
  SlideTo(finger + kMiddle - At(Page(1)), 60);
  ASSERT_THAT(At(Page(1)), Near(kMiddle));
  Release();
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_EQ(pageChanges, 1);
}

TEST_F(CenterViewTest, ItemsShrinkWithDistanceAndKeepTheirPlacesWhenRestacked) {
  const auto view = AddView<CenterView>(8, 100);
  view->GotoPage(1, false);
  view->object()->sizeDelta.y += 50;
  Frames(2);
  EXPECT_NEAR(Page(1)->localScale.x, std::sin(1), 1e-4);
  // The sine's argument falls from 1 at the centre to 0.5 at 200 units, half the view's width.
  EXPECT_NEAR(Page(3)->localScale.x, std::sin(0.5), 1e-4);
  EXPECT_EQ(Page(7)->localScale.x, view->minScale);
  // The centre item is last among its siblings, so lookup and layout can't rely on sibling order.
  EXPECT_EQ(Page(1)->siblingIndex(), 7);
  EXPECT_EQ(view->FindItemByIndex(3)->object(), Page(3));
  EXPECT_THAT(At(Page(3)), Near(kMiddle + Vec2(200, 0)));
}

TEST_F(CenterViewTest, ATapCentresAnItemOnlyIfAllowedAndSelectsTheCentreOne) {
  const auto view = AddView<CenterView>(3, 100);
  int selections = 0;
  view->onSelect.Bind([&] { ++selections; });
  Tap(At(Page(1)));
  EXPECT_EQ(view->currentPage(), 0);

  view->clickItemToCenter = true;
  view->Init();
  Tap(At(Page(1)));
  Play(1);
  // The tap that brought the item to the centre didn't count as a selection.
  EXPECT_EQ(selections, 0);
  Tap(kMiddle);
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_EQ(selections, 1);
}

TEST_F(CenterViewTest, EmptyContentIsHarmless) {
  const auto view = AddView<CenterView>(0, 100);
  view->ShowPage(3);
  Drag(kMiddle, kMiddle - Vec2(100, 0));
  Play(1);
  EXPECT_FALSE(view->CenterItem());
  EXPECT_EQ(pageChanges, 0);
}

}  // namespace
}  // namespace quillomar
