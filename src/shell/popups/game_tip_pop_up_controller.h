#pragma once

#include <string>

#include "engine/ui/text.h"
#include "shell/popups/modal_dialog.h"

namespace quillomar {

/// A box with a tip and a button that closes it.
class GameTipPopUpController : public ModalDialog {
 public:
  /// The newest one, until it is destroyed.
  static inline Ref<GameTipPopUpController> instance;

  static Ref<GameTipPopUpController> CreateAlert();

  Ref<Text> word;
  Event<> OnCallBack;

  /// `callback` comes once the box has gone.
  void Show(std::string tip, Callback callback = nullptr);
  void OnClickClose();
  void Close();

  void Created() override;

 private:
  void Finish();
};

}  // namespace quillomar
