/*
 * Polls `displayIndex` each tick and puts the chosen sprite on whichever targets exist, a
 * renderer, an image or both. Started shows frame 0 first; if `displayIndex` is 2, the next tick
 * sees the difference and shows frame 2.
 */
#include "game_ui/display/display_sprite_frames.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace quillomar {

void DisplaySpriteFrames::Started() {
  FindTargets();
  changeDisplayWithIndex(0);
}

void DisplaySpriteFrames::Tick() {
  FindTargets();
  if (displayIndex == m_currentDisplayIndex) return;
  m_currentDisplayIndex = displayIndex;
  changeDisplayWithIndex(displayIndex);
}

void DisplaySpriteFrames::FindTargets() {
  if (!displayRender) displayRender = object()->Get<SpriteRenderer>();
  if (!displayImage) displayImage = object()->Get<Image>();
}

void DisplaySpriteFrames::changeDisplayWithIndex(int index) {
  if (displaySpriteList.empty()) return;
  const bool inList = index >= 0 && index < std::ssize(displaySpriteList);
  const SpritePtr sprite = inList ? displaySpriteList[index] : nullptr;
  if (displayRender) displayRender->sprite = sprite;
  if (displayImage) {
    displayImage->sprite = sprite;
    if (sprite) displayImage->SetNativeSize();
  }
  m_currentDisplayIndex = inList ? index : -1;
  // Both indices become -1, so the next tick sees no change and does not try the bad index again.
  if (!inList) displayIndex = -1;
}

}  // namespace quillomar
