#pragma once

#include "engine/ui/scroll_view.h"
#include "shell/scroll/page.h"
#include "shell/scroll/page_indicator.h"

namespace quillomar {

/// What PageView and CenterView share: a scroll view along one axis that, once released, eases to
/// one of its content's children.
class SnapView : public ScrollView, public IPage {
 public:
  /// May be empty.
  Ref<PageIndicator> pageIndicator;
  /// The share of the remaining way that the content covers in a frame.
  float pageDamp = 0.2f;
  /// Calls Init after the first layout and after each change of it.
  bool autoInit = true;
  Event<> onScrollOver, onPageChange;

  int currentPage() const { return m_currentPage; }
  /// The index of the last page.
  int totalPage() const { return m_totalPage; }
  bool HasNextPage() const { return m_currentPage < m_totalPage; }
  bool HasPrevPage() const { return m_currentPage > 0; }

  /// Counts the pages and puts the content on the first, whatever `page` is. The number of the
  /// current page stays as it was.
  virtual void Init(int page = 0);
  /// A page that does not exist is passed over.
  virtual void GotoPage(int pageIndex, bool anim) = 0;
  void ShowPage(int index) override { GotoPage(index, true); }
  void NextPage();
  void PrevPage();

  void OnBeginDrag(PointerEvent& event) override;
  void LateTick() override;

 protected:
  void LayoutRebuilt() override;

  /// 0 for x and 1 for y.
  int axis() const { return horizontal ? 0 : 1; }
  bool AcceptsDrag() const;
  float dragSeconds() const;
  /// Empty when there is no such page.
  virtual Ref<Object> Page(int index) const { return content->child(index); }
  /// Sets `m_end`, for a page that exists.
  virtual void HeadFor(int pageIndex);
  /// Makes that page the current one, sets off towards it and tells everybody.
  void TurnTo(int pageIndex, bool anim);
  /// After each frame of dragging or easing.
  virtual void ContentMoved() {}

  bool m_drag = false;
  /// Where the content is heading, while `_enableUpdate` is set.
  Vec2 m_end{0, 0};
  bool _enableUpdate = false;
  /// Where the content was when the drag began.
  Vec2 m_contentPos{0, 0};

 private:
  void JumpTo(int pageIndex);
  void EaseToEnd();

  double m_dragTime = 0;
  int m_totalPage = 0;
  int m_currentPage = 0;
};

}  // namespace quillomar
