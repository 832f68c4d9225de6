#pragma once

#include "engine/ui/pointer.h"

namespace quillomar {

/// Squashes the logo when it is tapped. Taps during a squash are ignored.
class LogoController : public Component, public PressHandler {
 public:
  void Started() override { m_sc = 1; }
  void OnPointerClick(PointerEvent& event) override;

 private:
  /// The resting scale.
  float m_sc = 0;
};

}  // namespace quillomar
