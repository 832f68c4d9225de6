#pragma once

#include "engine/core/scene.h"
#include "shell/popups/yes_no_dialog.h"

namespace quillomar {

/// Says well done. A tap anywhere but on its no button counts as yes.
class CongratulationPopUpController : public YesNoDialog {
 public:
  /// The newest one, until it is destroyed.
  static inline Ref<CongratulationPopUpController> instance;

  static Ref<CongratulationPopUpController> Create() {
    return Open<CongratulationPopUpController>("CongratulationPopUp", scene::Find("/Canvas"));
  }

  void OnClickScreen() { OnClickYES(); }

  void Created() override {
    instance = this;
    YesNoDialog::Created();
  }
};

}  // namespace quillomar
