/*
 * Decides whether a finished drag turns a page, and leaves the movement to SnapView. Pointer up,
 * drag end and loss of focus all lead to OnEndDrag; the first to arrive clears m_drag, so the
 * others do nothing.
 */
#include "shell/scroll/page_view.h"

namespace quillomar {
namespace {

constexpr float kFlickPixels = 50;
constexpr float kFlickSeconds = 0.2f;

}  // namespace

void PageView::GotoPage(int pageIndex, bool anim) {
  // Ends the drag, since LateTick does not ease while m_drag is set.
  m_drag = false;
  if (pageIndex != currentPage()) TurnTo(pageIndex, anim);
}

void PageView::OnBeginDrag(PointerEvent& event) {
  m_isIn = true;
  m_dragEventData = event;
  SnapView::OnBeginDrag(event);
}

void PageView::OnDrag(PointerEvent& event) {
  if (!AcceptsDrag() || !(dragEnableOutSide || m_isIn)) return;
  m_dragEventData = event;
  ScrollView::OnDrag(event);
}

void PageView::OnEndDrag(PointerEvent& event) {
  if (!m_drag) return;
  m_drag = false;
  ScrollView::OnEndDrag(event);
  // Past either end nothing turns, and the content eases back to its page.
  const int turn = PagesToTurn(event);
  if (turn > 0) NextPage();
  if (turn < 0) PrevPage();
}

void PageView::FocusChanged(bool focused) {
  if (focused) return;
  m_isIn = false;
  // No release event comes with a loss of focus, so the last one stored takes its place.
  OnEndDrag(m_dragEventData);
}

int PageView::PagesToTurn(const PointerEvent& event) const {
  const float swipe = (event.position - event.pressPosition)[axis()];
  const float shift = (content->anchoredPosition() - m_contentPos)[axis()];
  const bool flick = std::abs(swipe) > kFlickPixels && dragSeconds() < kFlickSeconds;
  if (!flick && std::abs(shift) <= viewSize()[axis()] / 2) return 0;
  // Later pages lie to the right, or below.
  const bool rightOrUp = (flick ? swipe : shift) > 0;
  // A quick horizontal swipe of -80 pixels gives 1, the next page.
  return rightOrUp == horizontal ? -1 : 1;
}

}  // namespace quillomar
