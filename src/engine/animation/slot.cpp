/*
 * Keeps the sprite to be drawn in step with the display index, which the constructor, and so a
 * copy too, sets through SetDisplayIndex.
 */
#include "engine/animation/skeleton.h"

namespace quillomar {

Slot::Slot(std::vector<SpritePtr> displays, int displayIndex) : m_displays(std::move(displays)) {
  SetDisplayIndex(displayIndex);
}

void Slot::SetDisplayIndex(int index) {
  // Kept even when out of range, so that reading the channel gives back what was written.
  m_displayIndex = index;
  sprite = index >= 0 && index < std::ssize(m_displays) ? m_displays[index] : nullptr;
}

void Slot::CopyTo(Object& copy) const { CopyLookTo(*copy.Add<Slot>(m_displays, m_displayIndex)); }

}  // namespace quillomar
