/*
 * Runs a carousel whose items are rescaled and restacked as the content moves. CollectItems gives
 * the items consecutive indices, and these identify the pages from then on, because restacking
 * keeps changing the sibling order. When a drag ends, the predicted resting point picks the
 * nearest item, and SnapView eases the content towards it.
 */
#include "shell/scroll/center_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/ui/layout.h"

namespace quillomar {
namespace {

/// A higher place is drawn on top.
void Stack(Object& item, int place) {
  item.SetSiblingIndex(place);
  item.SetLocalPosition({Vec2(item.localPosition()), place});
}

}  // namespace

void CenterViewItem::OnPointerClick(PointerEvent&) {
  const Ref<CenterView> view = object()->GetInParents<CenterView>();
  if (!view || input::touchCount() > 1) return;
  if (view->CenterItem().get() == this) {
    view->onSelect.Raise();
  } else if (clickToCenter) {
    view->ShowPage(index);
  }
}

Ref<CenterViewItem> CenterView::FindItemByIndex(int index) const {
  for (const Ref<CenterViewItem>& item : m_all) {
    if (item && item->index == index) return item;
  }
  return {};
}

void CenterView::Init(int page) {
  CollectItems();
  // Scaling reorders the items, and a layout would then swap their places.
  if (const Ref<LayoutGroup> layout = object()->GetInChildren<LayoutGroup>()) {
    if (layout->enabled()) layout->Arrange();
    layout->SetEnabled(false);
  }
  SnapView::Init(page);
}

void CenterView::CollectItems() {
  m_all.clear();
  for (const Ref<Object>& child : content->children()) {
    // A new item takes its place from the sibling order, while an existing one keeps the index it
    // was given.
    if (!child->Get<CenterViewItem>()) child->Add<CenterViewItem>()->index = child->siblingIndex();
    m_all.push_back(child->Get<CenterViewItem>());
  }
  // Renumbering closes gaps and separates duplicates: indices 2, 5, 5 become 0, 1, 2, with the tie
  // settled by child order.
  std::ranges::stable_sort(m_all, {}, [](const auto& item) { return item->index; });
  for (int i = 0; i < std::ssize(m_all); ++i) {
    m_all[i]->index = i;
    m_all[i]->clickToCenter = clickItemToCenter;
    Stack(*m_all[i]->object(), i);
  }
}

void CenterView::GotoPage(int pageIndex, bool anim) {
  if (pageIndex == currentPage()) return;
  TurnTo(pageIndex, anim);
  // TurnTo without animation moves the content but does not rescale the items, so it is done here.
  ContentMoved();
}

void CenterView::OnDrag(PointerEvent& event) {
  if (AcceptsDrag()) ScrollView::OnDrag(event);
}

void CenterView::OnEndDrag(PointerEvent& event) {
  if (!m_drag) return;
  m_drag = false;
  ScrollView::OnEndDrag(event);
  std::erase_if(m_all, [](const auto& item) { return !item; });
  if (m_all.empty()) return;

  const float target = ThrowTarget(event);
  // An item is centred when its position and the content's add up to zero: a target of -300 picks
  // the item at 300.
  const int nearest = std::ranges::min(m_all, {}, [&](const auto& item) {
                        return std::abs(item->object()->anchoredPosition()[axis()] + target);
                      })->index;
  // This sets m_end, which the next line measures against. If no turn follows, the update flag
  // left on by OnBeginDrag still brings the content to rest.
  HeadFor(nearest);
  const bool offCenter = std::abs((content->anchoredPosition() - m_end)[axis()]) > 1;
  if (offCenter || nearest != currentPage()) TurnTo(nearest, true);
}

float CenterView::ThrowTarget(const PointerEvent& event) const {
  const float position = content->anchoredPosition()[axis()];
  const float lastMove = event.delta[axis()];
  const float swing = lastMove + position - m_contentPos[axis()];
  // With a start at 0, a position of -100 and a last move of -10, the swing is -110. A quick drag
  // then aims at -320, a slower one at -210, and one that had nearly stopped, by 5 or less, stays
  // at -100.
  if (dragSeconds() < 0.4f) return position + 2 * swing;
  return std::abs(lastMove) > 5 ? position + swing : position;
}

Ref<Object> CenterView::Page(int index) const {
  const Ref<CenterViewItem> item = FindItemByIndex(index);
  return item ? item->object() : nullptr;
}

void CenterView::HeadFor(int pageIndex) {
  m_centerItem = FindItemByIndex(pageIndex);
  SnapView::HeadFor(pageIndex);
}

void CenterView::ContentMoved() {
  std::erase_if(m_all, [](const auto& item) { return !item; });
  std::vector<Comp> bySize;
  for (const Ref<CenterViewItem>& item : m_all) {
    item->object()->localScale = {Vec2(ScaleOf(*item->object())), 1};
    bySize.push_back({item->object()});
  }
  // Ascending scale puts the largest item last, and so on top.
  std::stable_sort(bySize.begin(), bySize.end());
  for (int i = 0; i < std::ssize(bySize); ++i) Stack(*bySize[i].rect, i);
}

float CenterView::ScaleOf(const Object& item) const {
  const float distance = std::abs((item.anchoredPosition() + content->anchoredPosition())[axis()]);
  const float width = item.size()[axis()];
  if (distance > viewSize()[axis()] || width <= 0) return minScale;
  // The centre item gets sin(1), about 0.84 of maxScale, and one a full width away gets sin(0.75),
  // about 0.68.
  return std::abs(std::sin(1 - distance / (4 * width)) * maxScale);
}

}  // namespace quillomar
