#pragma once

#include "interaction/ui_touch_scale.h"

namespace quillomar {

/// A tool that is only tapped, through the first UITouchScale below it. It starts switched off.
class TouchTool : public Component {
 public:
  Event<> OnTouchDown;

  void TouchDown();
  void SetTouchEnable(bool enable);

  void Started() override;

 private:
  Ref<UITouchScale> _touchScale;
};

}  // namespace quillomar
