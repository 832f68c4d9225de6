#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quillomar {

/// A progress bar with a face that smiles more at four fifths, and most when the bar is full.
class StepProgressIndicator : public Component {
 public:
  Ref<Image> doneMark, background, progress;
  Ref<Text> text;
  Ref<Image> smile1, smile2, smile3;

  void ShowProgress();
  void HideProgress(Callback callback = nullptr);
  /// The face changes as the fill sets off, by where it is going.
  void SetProgressTo(float f_to, float dt);
  void ResetProgress();

  void Created() override;
  void Started() override;

 private:
  bool m_isShow = false;
};

}  // namespace quillomar
