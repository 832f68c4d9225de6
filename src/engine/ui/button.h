#pragma once

#include "engine/ui/pointer.h"

namespace quillomar {

class Button : public Component, public PressHandler {
 public:
  /// A button that is not interactable still keeps the press from its ancestors.
  bool interactable = true;
  Event<> onClick;

  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace quillomar
