#pragma once

#include "engine/ui/image.h"

namespace quillomar {

/// Sits on a second bar, and owns its close button and the optional dimmer, its child "Mask".
class SecondScrollView : public Component {
 public:
  Ref<Object> closeBtn;

  /// Sends the button away and hides both second bars.
  void OnCloseClick();
  /// Fade the dimmer in and out.
  void Show(float delay);
  void Hide();
  /// Called at each pick in a left group. The button stays still.
  void CloseBtnAnimation() {}

  void Started() override;

 private:
  Ref<Image> _maskImage;
};

}  // namespace quillomar
