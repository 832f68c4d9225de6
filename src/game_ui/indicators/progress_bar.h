#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// A progress bar in three pieces: a knob, a fill strip and a light that sweeps across.
class ProgressBar : public Component {
 public:
  static constexpr float Light_POS = 270;
  static constexpr float BAR_POS = 335;
  static constexpr float MIN_Pro = 30;
  static constexpr float MAX_pro = 367;

  Ref<Object> bar, lights, probar;

  float progress() const { return m_Progress; }
  /// Clamped to 0 to 1. The pieces glide after it.
  void SetProgress(float value);

 private:
  float m_Progress = 0;
};

}  // namespace quillomar
