#pragma once

namespace quillomar {

/// Tells whatever polls the pointer whether a press belongs to the UI.
class InputUtil {
 public:
  /// While set, every pointer counts as over the UI. Only the loading screen writes it.
  static inline bool isOnUI = false;

  static bool CheckMouseOnUI();
  /// These two pay no heed to `isOnUI`.
  static bool IsPointerOverUIObject();
  static bool CheckTouchOnUI();
};

}  // namespace quillomar
