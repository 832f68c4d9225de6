/*
 * Polls the public index against a private copy and switches children when they differ.
 * ChangeDisplayWithIndex sets both, so the next tick does not repeat the switch.
 */
#include "game_ui/display/display_objects.h"

namespace quillomar {

void DisplayObjects::Started() {
  for (const Ref<Object>& child : object()->children()) {
    // With no active child, both indices stay 0 and nothing is switched on.
    if (!child->activeSelf()) continue;
    displayIndex = _displayIndex = child->siblingIndex();
    return;
  }
}

void DisplayObjects::Tick() {
  if (displayIndex != _displayIndex) ChangeDisplayWithIndex(displayIndex);
}

void DisplayObjects::ChangeDisplayWithIndex(int index) {
  displayIndex = _displayIndex = index;
  const Ref<Object> chosen = object()->child(index);
  for (const Ref<Object>& child : object()->children()) child->SetActive(child == chosen);
}

}  // namespace quillomar
