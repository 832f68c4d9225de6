/*
 * Drags, jumps and taps through pages as wide as the view, then checks the current page, where it
 * rests and how often the page-change and arrival callbacks ran. Most tests let a second of frames
 * pass after a gesture, so that the page can settle.
 */
#include "shell/scroll/page_view.h"

#include "engine/core/input.h"
#include "shell/scroll/scroll_test.h"

namespace quillomar {
namespace {

using PageViewTest = ScrollTest;

TEST_F(PageViewTest, AFlickOrHalfAViewTurnsAPage) {
  // In 6 frames, 60 pixels turn a page but 45 do not. Over 40 frames the distance decides: 150 is
  // less than half of the 400-unit view, 260 is more.
  const struct {
    const char* gesture;
    bool horizontal;
    int from;
    Vec2 travel;
    int frames, to;
  } cases[] = {
      {"flick left", true, 1, {-60, 0}, 6, 2},       {"flick right", true, 1, {60, 0}, 6, 0},
      {"short flick", true, 1, {-45, 0}, 6, 1},      {"past the end", true, 2, {-60, 0}, 6, 2},
      {"slow and short", true, 1, {-150, 0}, 40, 1}, {"slow and far", true, 1, {-260, 0}, 40, 2},
      {"flick up", false, 1, {0, 60}, 6, 2},         {"far down", false, 1, {0, -260}, 40, 0},
  };
  for (const auto& [gesture, horizontal, from, travel, frames, to] : cases) {
    SCOPED_TRACE(gesture);
    const auto view = AddView<PageView>(3, 400, horizontal);
    view->GotoPage(from, false);
    // Reset after the jump, so that the counts belong to the drag alone.
    pageChanges = arrivals = 0;
    Drag(kMiddle, kMiddle + travel, frames);
    Play(1);
    EXPECT_EQ(view->currentPage(), to);
    EXPECT_THAT(At(Page(to)), Near(kMiddle));
    EXPECT_EQ(pageChanges, to != from);
    // Settling back on the same page also counts as an arrival.
    EXPECT_EQ(arrivals, 1);
    DestroyNow(view->object());
  }
}

TEST_F(PageViewTest, AJumpIsImmediateAndSurvivesAChangeOfLayout) {
  const auto view = AddView<PageView>(3, 400);
  view->GotoPage(2, false);
  EXPECT_THAT(At(Page(2)), Near(kMiddle));
  view->object()->sizeDelta.y += 50;
  Play(1);
  EXPECT_THAT(At(Page(2)), Near(kMiddle));
  // A jump without animation reports no arrival, nor does the new layout.
  EXPECT_EQ(arrivals, 0);
}

TEST_F(PageViewTest, PagesThatDoNotExistAreHarmless) {
  for (const int pages : {0, 1}) {
    const auto view = AddView<PageView>(pages, 400);
    for (const int index : {-1, 7}) {
      view->ShowPage(index);
      view->pageIndicator->ShowPage(index);
    }
    Drag(kMiddle, kMiddle - Vec2(100, 0), 5);
    Play(1);
    EXPECT_FALSE(view->HasNextPage() || view->HasPrevPage());
    EXPECT_EQ(pageChanges, 0);
  }
}

TEST_F(PageViewTest, LosingTheFocusEndsTheDrag) {
  const auto view = AddView<PageView>(3, 400);
  Press(kMiddle);
  SlideTo(kMiddle - Vec2(260, 0));
  // The pointer is never released here. The loss of focus has to end the drag, and 260 pixels are
  // enough for page 1.
  input::SetFocused(false);
  Play(1);
  EXPECT_THAT(At(Page(1)), Near(kMiddle));
  EXPECT_EQ(view->currentPage(), 1);
}

TEST_F(PageViewTest, ItCanBeToldToLetGoOfAFingerThatLeaves) {
  AddView<PageView>(3, 400)->dragEnableOutSide = false;
  Press(kMiddle);
  // The view reaches 200 above the middle, so 300 is outside it, and the sideways slide that
  // follows must not move the pages.
  SlideTo(kMiddle + Vec2(0, 300));
  SlideTo(kMiddle + Vec2(-260, 300));
  EXPECT_THAT(At(Page(0)), Near(kMiddle));
}

TEST_F(PageViewTest, DotsAreReplacedWhenRebuiltAndLeadToTheirPages) {
  const auto view = AddView<PageView>(3, 400);
  const Ref<PageIndicator> indicator = view->pageIndicator;
  indicator->space = 12;
  indicator->Build(3);
  const auto dots = indicator->object()->GetAllInChildren<Image>();
  // Still 3, not 6: building again doesn't add to the dots already there.
  ASSERT_EQ(dots.size(), 3);
  EXPECT_THAT(dots[0]->object()->anchoredPosition(), Near(Vec2(-40, 0)));

  Tap(At(dots[2]));
  EXPECT_EQ(view->currentPage(), 2);
  EXPECT_EQ(dots[0]->sprite, indicator->defaultState);
  EXPECT_EQ(dots[2]->sprite, indicator->selectedState);
}

}  // namespace
}  // namespace quillomar
