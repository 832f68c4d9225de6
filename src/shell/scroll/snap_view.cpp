/*
 * Moves the content to a chosen page, while the subclasses decide which page a release leads to.
 * TurnTo records the page, sets m_end through HeadFor and switches the update on; LateTick then
 * eases a little each frame until the content arrives. During a drag, LateTick follows the scroll
 * view instead.
 */
#include "shell/scroll/snap_view.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace quillomar {

void SnapView::Init(int) {
  content->pivot = horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
  // The pages must be in their places now, and the frame's own layout comes later.
  const Ref<LayoutGroup> layout = content->Get<LayoutGroup>();
  if (layout && layout->enabled()) layout->Arrange();

  // Empty content gives -1, so there is no next page and the indicator builds no dots.
  m_totalPage = content->childCount() - 1;
  JumpTo(0);
  if (pageIndicator) {
    pageIndicator->SetIPage(this);
    pageIndicator->Build(m_totalPage + 1);
  }
}

void SnapView::NextPage() {
  if (HasNextPage()) GotoPage(m_currentPage + 1, true);
}

void SnapView::PrevPage() {
  if (HasPrevPage()) GotoPage(m_currentPage - 1, true);
}

// A page at 640 needs the content at -640.
void SnapView::HeadFor(int pageIndex) { m_end = -Page(pageIndex)->anchoredPosition(); }

void SnapView::TurnTo(int pageIndex, bool anim) {
  if (!Page(pageIndex)) return;
  m_currentPage = pageIndex;
  HeadFor(pageIndex);
  _enableUpdate = true;
  // The page and its destination are already set, so a listener can rely on currentPage.
  onPageChange.Raise();
  if (pageIndicator) pageIndicator->ShowPage(pageIndex);
  if (anim) return;
  _enableUpdate = false;
  SetContentPosition(m_end);
}

bool SnapView::AcceptsDrag() const {
  const Ref<Graphic> own = object()->Get<Graphic>();
  return content && input::touchCount() <= 1 && (!own || own->raycastTarget);
}

float SnapView::dragSeconds() const { return static_cast<float>(clock::realTime() - m_dragTime); }

void SnapView::OnBeginDrag(PointerEvent& event) {
  if (!AcceptsDrag()) return;
  m_drag = true;
  // Makes the content ease back after release even when no page is turned.
  _enableUpdate = true;
  m_contentPos = content->anchoredPosition();
  m_dragTime = clock::realTime();
  ScrollView::OnBeginDrag(event);
}

void SnapView::LateTick() {
  if (!content) return;
  if (m_drag) {
    ScrollView::LateTick();
    ContentMoved();
  } else if (_enableUpdate) {
    EaseToEnd();
  }
}

void SnapView::LayoutRebuilt() {
  if (!autoInit) return;
  Init(m_currentPage);
  // Resizing the window must not leave the first page in view under another page's number.
  m_currentPage = std::clamp(m_currentPage, 0, std::max(m_totalPage, 0));
  // Init left the content on the first page. Unlike TurnTo, this restores the page without raising
  // onPageChange.
  JumpTo(m_currentPage);
  if (pageIndicator) pageIndicator->ShowPage(m_currentPage);
}

void SnapView::JumpTo(int pageIndex) {
  if (!Page(pageIndex)) return;
  HeadFor(pageIndex);
  SetContentPosition(m_end);
  ContentMoved();
}

void SnapView::EaseToEnd() {
  const Vec2 position = content->anchoredPosition();
  const bool arrived = std::abs(position[axis()] - m_end[axis()]) <= 1;
  // At a damp of 0.2, a distance of 100 shrinks to 80, then 64. The last unit is jumped, as easing
  // alone would only creep closer.
  SetContentPosition(arrived ? m_end : Lerp(position, m_end, pageDamp));
  ContentMoved();
  if (!arrived) return;
  // Cleared before the event, so that a turn started by a listener is not cancelled.
  _enableUpdate = false;
  onScrollOver.Raise();
}

}  // namespace quillomar
