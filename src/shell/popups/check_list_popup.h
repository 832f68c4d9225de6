#pragma once

#include "engine/ui/image.h"
#include "shell/popups/base_pop_up.h"

namespace quillomar {

/// An open book that lists the five steps of a cake. It hides them as it opens, and leaves it to
/// its template to bring them in.
class CheckListPopup : public BasePopUp {
 public:
  /// The book.
  Ref<Image> bg;
  Ref<Image> step1, step2, step3, step4, step5;

  Routine OpenSequence() override;
  void OnStart() override;
};

}  // namespace quillomar
