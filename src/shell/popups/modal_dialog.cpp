/*
 * Places dialog templates on a canvas, and starts each dialog with a clear dimmer and a body of no
 * size, from which the opening tweens of its subclasses bring it in.
 */
#include "shell/popups/modal_dialog.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace quillomar {

Ref<Object> PlaceOnCanvas(std::string_view name, Ref<Object> canvas) {
  if (!canvas) {
    log::Error("The scene has no \"Canvas\" to show \"" + std::string(name) + "\" on");
    return {};
  }
  const Ref<Object> placed = Instantiate(name, canvas);
  if (placed) {
    placed->localScale = {1, 1, 1};
    placed->SetLocalPosition({0, 0, 0});
  }
  return placed;
}

void ModalDialog::Created() {
  mask->color.a = 0;
  container->localScale = {0, 0, 0};
}

}  // namespace quillomar
