#pragma once

#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "shell/popups/modal_dialog.h"

namespace quillomar {

/// What the confirm, alert and congratulation dialogs share: a question and its answer.
class YesNoDialog : public ModalDialog {
 public:
  Ref<Text> txtInfo;
  Event<bool> OnCallBack;

  /// An empty `info` keeps the template's wording. The answer comes once the dialog has faded out.
  void Show(const std::string& info, std::function<void(bool)> callback = nullptr);
  void OnClickYES() { Answer(true); }
  void OnClickNO() { Answer(false); }
  void Close();

 private:
  void Answer(bool result);
  void Finish();

  bool m_result = false;
};

}  // namespace quillomar
