#pragma once

#include "engine/ui/scroll_view.h"

namespace quillomar {

/// Makes the Button on its object nudge a scroll view by a tenth of its range.
class ScrollButtonController : public Component {
 public:
  enum class Direction { LeftBtn, RightBtn, TopBtn, DownBtn };

  Ref<ScrollView> scrollRect;
  Direction direction = Direction::LeftBtn;

  void OnClickBtn();

  void Started() override;
};

}  // namespace quillomar
