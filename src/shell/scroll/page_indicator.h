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
  /// The view that the dots turn: a component that is an IPage.
  Ref<Component> iPage;

  /// Makes `count` dots in place of any earlier ones. It needs both sprites.
  void Build(int count);
  void ShowPage(int pageIndex);
  void OnPageItemClick(Ref<Object> go, const PointerEvent& eventData);

 private:
  void Paint();

  std::vector<Ref<Image>> m_dots;
  int m_prevPage = 0;
};

}  // namespace quillomar
