#pragma once

#include <vector>

#include "shell/scroll/snap_view.h"

namespace quillomar {

/// On each item of a CenterView, which adds it where it is missing.
class CenterViewItem : public Component, public PressHandler {
 public:
  /// Its place in the row. Its place among its siblings is only the drawing order.
  int index = 0;
  bool clickToCenter = false;

  void OnPointerClick(PointerEvent& event) override;
};

/// A carousel: the nearest item snaps to the centre, and the others shrink with their distance.
class CenterView : public SnapView {
 public:
  /// An item's rectangle, ordered by its scale.
  struct Comp {
    Ref<Object> rect;

    bool operator<(const Comp& other) const {
      return rect->localScale.x < other.rect->localScale.x;
    }
  };

  float maxScale = 1;
  /// Of the items that are more than a view away.
  float minScale = 0.2f;
  /// Whether a tap on an item at the side brings it to the centre.
  bool clickItemToCenter = false;
  /// The centre item was tapped.
  Event<> onSelect;

  Ref<CenterViewItem> CenterItem() const { return m_centerItem; }
  /// Empty when there is none.
  Ref<CenterViewItem> FindItemByIndex(int index) const;

  void Init(int page = 0) override;
  void GotoPage(int pageIndex, bool anim) override;

  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  Ref<Object> Page(int index) const override;
  void HeadFor(int pageIndex) override;
  void ContentMoved() override;

 private:
  void CollectItems();
  /// Along the axis, where the content would come to rest if it were thrown freely.
  float ThrowTarget(const PointerEvent& event) const;
  float ScaleOf(const Object& item) const;

  std::vector<Ref<CenterViewItem>> m_all;
  Ref<CenterViewItem> m_centerItem;
};

}  // namespace quillomar
