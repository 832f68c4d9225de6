/*
 * Builds scroll views of a chosen type with numbered pages, so that tests can drag them and look
 * pages up by name. For snapping views it also adds dots and counts page changes and arrivals.
 */
#pragma once

#include "engine/io/resources.h"
#include "engine/ui/layout.h"
#include "scenes/common/props.h"
#include "shell/scroll/snap_view.h"
#include "support/engine_test.h"

namespace quillomar {

class ScrollTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle{320, 480};

  /// A view 400 units square in the middle of the stage, with a line of square pages and its dots.
  template <class View>
  Ref<View> AddView(int pages, float pageSize, bool horizontal = true) {
    const Ref<Object> frame = AddPanel(canvas, "View", "", 0, {400, 400})->object();
    const Ref<View> view = frame->Add<View>();
    view->horizontal = horizontal;
    view->vertical = !horizontal;
    view->content = AddGroup(frame, "Content");
    // The cast gives both branches one type, which the conditional operator needs.
    const Ref<LayoutGroup> line =
        horizontal ? Ref<LayoutGroup>(view->content->template Add<HorizontalLayoutGroup>())
                   : view->content->template Add<VerticalLayoutGroup>();
    line->fitsContent = true;
    for (int i = 0; i < pages; ++i) {
      AddPanel(view->content, "Page" + std::to_string(i), "", 0, Vec2(pageSize));
    }
    // A plain ScrollView skips this block, so its tests get no dots or counts.
    if constexpr (std::derived_from<View, SnapView>) {
      view->pageIndicator = AddGroup(canvas, "Dots", {0, -300, 0})->Add<PageIndicator>();
      view->pageIndicator->defaultState = resources::LoadSprite("ui/dot_off");
      view->pageIndicator->selectedState = resources::LoadSprite("ui/dot_on");
      view->onPageChange.Bind([this] { ++pageChanges; });
      view->onScrollOver.Bind([this] { ++arrivals; });
    }
    // Lets the layout place the pages before a test measures them.
    Frames(1);
    return view;
  }

  // Looks through the scene by name, so destroy one view before asking for the pages of the next.
  static Ref<Object> Page(int index) { return scene::Find("Page" + std::to_string(index)); }

  const Ref<Object> canvas = AddStage();
  int pageChanges = 0, arrivals = 0;
};

}  // namespace quillomar
