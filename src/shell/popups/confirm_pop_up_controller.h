#pragma once

#include "engine/core/scene.h"
#include "shell/popups/yes_no_dialog.h"

namespace quillomar {

/// Asks before something is lost or left. Create it, adjust it if need be, and Show it.
class ConfirmPopUpController : public YesNoDialog {
 public:
  /// The newest one, until it is destroyed.
  static inline Ref<ConfirmPopUpController> instance;

  static Ref<ConfirmPopUpController> CreateAlert() {
    return Open<ConfirmPopUpController>("ConfirmPopUp", scene::Find("/Canvas"));
  }
  static Ref<ConfirmPopUpController> CreateRestart() {
    return Open<ConfirmPopUpController>("RestartPopUp", scene::Find("/Canvas"));
  }

  void Created() override {
    instance = this;
    YesNoDialog::Created();
  }
};

}  // namespace quillomar
