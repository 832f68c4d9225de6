#pragma once

#include "shell/scroll/snap_view.h"

namespace quillomar {

/// A scroll view that snaps to whole pages, one for each child of its content. A flick, or a drag
/// of more than half the view, turns a page.
class PageView : public SnapView, public PressHandler {
 public:
  /// Whether the content keeps following a finger that has left the view.
  bool dragEnableOutSide = true;

  void GotoPage(int pageIndex, bool anim) override;

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override { OnEndDrag(event); }
  void OnPointerExit(PointerEvent&) override { m_isIn = false; }
  void FocusChanged(bool focused) override;

 private:
  /// Which way a finished drag turns: -1, 0 or 1.
  int PagesToTurn(const PointerEvent& event) const;

  PointerEvent m_dragEventData;
  bool m_isIn = false;
};

}  // namespace quillomar
