/*
 * Raises the click event, but only while the button is interactable.
 */
#include "engine/ui/button.h"

namespace quillomar {

void Button::OnPointerClick(PointerEvent&) {
  if (interactable) onClick.Raise();
}

}  // namespace quillomar
