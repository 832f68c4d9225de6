/*
 * Drives a scroll view by finger and by code and checks where its content ends up. The fixture
 * hangs tall content from the top of the view, so one number, `scrolled`, tells how far it has
 * moved up. With 1400 in a view of 400 that number rests between 0 and 1000. A subclass counts how
 * often the layout is rebuilt.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/ui_test.h"

namespace quillomar {
namespace {

struct CountingView : ScrollView {
  void LayoutRebuilt() override { ++rebuilds; }
  int rebuilds = 0;
};

/// A list 1400 long, at its top, in a view 400 high.
class Scrolling : public UiTest {
 protected:
  Scrolling() {
    view->horizontal = false;
    view->content = content;
    content->pivot = {0.5f, 1};
    content->AnchorAt({0.5f, 1}, {0, 0});
  }

  /// Drags by `distance` after the threshold, and keeps hold.
  void Pull(float distance) {
    // The first 20 pixels go sideways, along the axis that is switched off. They use up the drag
    // threshold, so that `distance` counts in full.
    Press(kMiddle - Vec2(20, 0));
    MoveTo(kMiddle);
    SlideTo(kMiddle + Vec2(40, distance), 10);
  }
  float scrolled() const { return content->anchoredPosition().y; }

  Ref<CountingView> view = AddBox(canvas, "view", {200, 400})->Add<CountingView>();
  Ref<Object> content = AddBox(view->object(), "content", {200, 1400});
};

TEST_F(Scrolling, TheContentFollowsTheFingerAlongItsAxisAndStaysWhereItIsPutDown) {
  Pull(250);
  // Holding still lets the speed die away; the release then starts no glide.
  Frames(40);
  Release();
  Play(1);
  EXPECT_THAT(content->anchoredPosition(), Near(Vec2(0, 250)));
  // The top is 1 and the bottom 0: 1 - 250 / 1000 = 0.75.
  EXPECT_NEAR(view->normalizedPosition().y, 0.75f, 1e-4);
}

TEST_F(Scrolling, AFlickGlidesOnAndComesToRestWithinBounds) {
  Pull(100);
  Release();
  Play(4);
  EXPECT_GT(scrolled(), 200);
  EXPECT_LT(scrolled(), 900);

  Pull(400);
  Release();
  Play(3);
  // The glide would carry on, but ends at the last position, 1400 - 400.
  EXPECT_NEAR(scrolled(), 1000, 0.01);
}

TEST_F(Scrolling, PastItsEndElasticContentGivesAndSpringsBackAndClampedContentStops) {
  Pull(-200);
  // Elastic content follows a pull of 200 past its end only in part, by 40 to 120.
  EXPECT_LT(scrolled(), -40);
  EXPECT_GT(scrolled(), -120);
  Release();
  Play(1.5f);
  EXPECT_NEAR(scrolled(), 0, 0.01);

  view->movement = ScrollView::Movement::Clamped;
  Pull(-200);
  EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_F(Scrolling, ContentShorterThanTheViewGoesBackToItsPivotsEdge) {
  content->sizeDelta.y = 100;
  Pull(150);
  Release();
  Play(1.5f);
  EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_F(Scrolling, CodeMayPlaceTheContentAndASubclassHearsOfNewShapes) {
  view->SetNormalizedPosition({0, 0.25f});
  Frames(10);
  // (1 - 0.25) * 1000 = 750. The ten frames bring one rebuild, and the new child brings one more.
  EXPECT_NEAR(scrolled(), 750, 0.01);
  EXPECT_EQ(view->rebuilds, 1);
  AddBox(content, "page");
  Frames(10);
  EXPECT_EQ(view->rebuilds, 2);
}

}  // namespace
}  // namespace quillomar
