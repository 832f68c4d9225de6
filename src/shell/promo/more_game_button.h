#pragma once

#include <string>

#include "engine/ui/button.h"
#include "shell/promo/shipped_page.h"

namespace quillomar {

/// Makes the Button on its object open a page in the browser.
class MoreGameButton : public Component {
 public:
  /// Kept for a port; nothing reads it.
  std::string iosUrl = ShippedPageUrl("privacy");
  /// With none, a click does nothing.
  std::string androidUrl = ShippedPageUrl("privacy");
  /// Shows the object's UIEffect, `showDelay` seconds after the start.
  bool autoShow = false;
  float showDelay = 0;

  void OnClick();
  static Routine DelayCallFunc(float delay, Callback callback) {
    return After(delay, std::move(callback));
  }

  void Started() override;

 private:
  Ref<Button> _button;
};

namespace sdk {

/// The SDK's more-games button. The game offers no such list, so it removes its object.
class MoreGameButton : public Component {
 public:
  void Started() override { DestroyNow(object()); }
};

}  // namespace sdk
}  // namespace quillomar
