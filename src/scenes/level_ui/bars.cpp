/*
 * Builds the bars at the left edge of the level and the groups of icon tiles that go with them.
 * AddLeftBars has to run first, because AddIconGroup finds its parent by the path
 * "Left_Anchor/SecondIcons". New groups wait there, outside the scroll view's content. A tap on a
 * tile goes through its ToolIconButton to the caller's onPick.
 */
#include "scenes/level_ui/bars.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"
#include "game_ui/bars/scroll_chevron.h"
#include "game_ui/bars/second_scroll_view.h"
#include "game_ui/tool_icon_button.h"
#include "interaction/ui_touch_scale.h"
#include "scenes/common/buttons.h"
#include "scenes/level_ui/level_ui.h"

namespace quillomar {
namespace {

constexpr float kBarWidth = 144;
// Measured to the bar's middle: with a width of 144 its right edge is then at -58, past the
// screen's edge.
constexpr float kHiddenX = -130;
// Only the chevron's stride is worked out from this. AddIcon does not size its tiles by it, so the
// two have to be kept in step by hand.
constexpr float kTileSize = 108;
constexpr float kTileGap = 8;

/// Makes a rectangle as tall as its parent's, less two margins.
void SpanHeight(Ref<Object> object, float top, float bottom) {
  object->anchorMin = {0.5f, 0};
  object->anchorMax = {0.5f, 1};
  // With the anchors at both ends, sizeDelta.y is the difference from the parent's height. Margins
  // of 134 and 226 make the bar 360 shorter than its parent and move its middle up by 46.
  object->sizeDelta = {kBarWidth, -top - bottom};
  object->SetAnchoredPosition({0, (bottom - top) / 2});
}

void HangFromTop(Ref<Object> object) {
  // With pivot and anchor both at the top, the rectangle grows downwards as its height changes.
  object->pivot = {0.5f, 1};
  object->AnchorAt({0.5f, 1}, {0, 0});
  object->sizeDelta.x = kBarWidth;
}

/// Between the home button and the Back button.
Ref<Object> AddBar(Ref<Object> edge, std::string name) {
  const Ref<Object> bar = AddPanel(edge, std::move(name), "ui/bar", 48, {})->object();
  SpanHeight(bar, 134, 226);
  // Changes x alone, because y holds the offset that SpanHeight worked out from the margins.
  bar->SetAnchoredPosition({kHiddenX, bar->anchoredPosition().y});
  bar->SetActive(false);
  return bar;
}

Ref<ScrollView> AddScroller(Ref<Object> bar) {
  const auto view = AddStretched(bar, "ScrollBar")->Add<ScrollView>();
  view->horizontal = false;
  view->viewport = AddGroup(view->object(), "Viewport");
  SpanHeight(view->viewport, 16, 66);
  view->viewport->Add<RectMask>();
  // So that a drag may begin between two tiles.
  view->viewport->Add<Image>()->color = kClear;
  view->content = AddGroup(view->viewport, "Content");
  HangFromTop(view->content);
  return view;
}

void AddChevron(Ref<Object> bar, Ref<ScrollView> view) {
  const Ref<Object> area = AddGroup(bar, "Chevron");
  area->sizeDelta = {kBarWidth, 88};
  // The area is 88 high around a point 22 above the bar's bottom, so it reaches up to 66, just
  // where the viewport's lower margin ends.
  area->AnchorAt({0.5f, 0}, {0, 22});
  area->Add<Image>()->color = kClear;
  const auto chevron = area->Add<ScrollChevron>();
  chevron->view = view;
  chevron->arrow = AddOrnament(area, "Arrow", "ui/chevron", {0, 16})->object();
  // Three tiles with their gaps: 3 * (108 + 8) = 348 units.
  chevron->stride = 3 * (kTileSize + kTileGap);
}

}  // namespace

void AddLeftBars(Ref<Object> canvas) {
  const Ref<Object> edge = AddGroup(canvas, "Left_Anchor");
  edge->anchorMin = {0, 0};
  edge->anchorMax = {0, 1};
  AddGroup(edge, "SecondIcons");
  // The cake's tools lie on the table, so this bar is empty and needs no picture.
  AddGroup(edge, "FirstBar", {kHiddenX, 0, 0});

  const Ref<Object> bar = AddBar(edge, "SecondBar");
  AddChevron(bar, AddScroller(bar));
  const auto scroller = bar->Add<SecondScrollView>();
  const auto close = [=] { scroller->OnCloseClick(); };
  scroller->closeBtn = AddButton(bar, "CloseBtn", "ui/button_yes", {}, close)->object();
  scroller->closeBtn->AnchorAt({1, 1}, {60, -56});
}

Ref<Object> AddIconGroup(Ref<Object> canvas, std::string name, Picking picking) {
  const Ref<Object> group = AddGroup(canvas->Find("Left_Anchor/SecondIcons"), std::move(name));
  HangFromTop(group);
  const auto column = group->Add<VerticalLayoutGroup>();
  column->spacing = kTileGap;
  column->padding = 2;
  column->fitsContent = true;
  if (picking == Picking::OneOfMany) group->Add<ToggleGroup>();
  return group;
}

Ref<Object> AddIcon(Ref<Object> group, std::string name, const std::string& picture,
                    std::function<void(Ref<Object> icon)> onPick) {
  const Ref<Object> tile = AddButton(group, std::move(name), "ui/tile")->object();
  // AddIconGroup adds a ToggleGroup for OneOfMany alone, so its presence tells the two kinds
  // apart. Tiles of a Repeated group get neither mark nor toggle.
  if (const Ref<ToggleGroup> choices = group->Get<ToggleGroup>()) {
    const Ref<Object> mark = AddOrnament(tile, "Selected", "ui/tile_selected")->object();
    const Ref<Toggle> toggle = tile->Add<Toggle>();
    toggle->group = choices;
    toggle->onMark = mark;
  }
  // Added after the mark, so that the picture lies over it.
  AddOrnament(tile, "Icon", picture);
  // The callback is given the whole tile, not its "Icon" child.
  tile->Add<ToolIconButton>()->onClickEvent.Bind([=] { onPick(tile); });
  return tile;
}

}  // namespace quillomar
