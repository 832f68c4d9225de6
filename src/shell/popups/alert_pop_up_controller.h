#pragma once

#include "engine/core/scene.h"
#include "shell/popups/yes_no_dialog.h"

namespace quillomar {

/// Draws attention to something and takes a yes or a no.
class AlertPopUpController : public YesNoDialog {
 public:
  /// The newest one, until it is destroyed.
  static inline Ref<AlertPopUpController> instance;

  static Ref<AlertPopUpController> Create() {
    return Open<AlertPopUpController>("AlertPopUp", scene::Find("/Canvas"));
  }

  void Created() override {
    instance = this;
    YesNoDialog::Created();
  }
};

}  // namespace quillomar
