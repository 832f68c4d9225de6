#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "shell/scroll/page.h"

namespace quillomar {

/// A row of dots, one for each page of a view.
class PageIndicator : public Component {
 public:
  SpritePtr defaultState, selectedState;
  /// Whether a tap on a dot goes to its page.
  bool interactive = true;
  /// The gap between two dots.
  float space = 0;
  Color color = kWhite;
  MaterialPtr material;

  /// The view that the dots turn; null when there is none.
  IPage* iPage() const { return dynamic_cast<IPage*>(m_IPage.get()); }
  /// Takes a component that is an IPage.
  void SetIPage(Ref<Component> view) { m_IPage = view; }

  /// Makes `count` dots in place of any earlier ones. It needs both sprites.
  void Build(int count);
  void ShowPage(int pageIndex);
  void OnPageItemClick(Ref<Object> go, const PointerEvent& eventData);

 private:
  Ref<Image> AddDot(float x);
  void Paint();

  std::vector<Ref<Image>> m_dots;
  float m_PageItemWidth = 0, m_PageItemHeight = 0;
  int m_prevPage = 0;
  /// Of the dots.
  int m_layer = 0;
  Ref<Component> m_IPage;
};

}  // namespace quillomar
