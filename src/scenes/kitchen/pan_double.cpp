#include "scenes/kitchen/pan_double.h"

#include "scenes/kitchen/utensils.h"

namespace quillomar::Level1 {

void PanDouble::Created() {
  m_tin = AddProp(object(), "Tin", ImageOf(m_pan)->sprite, kOvenOrder + 1);
  m_batter = AddProp(m_tin->object(), "Filling", nullptr, kOvenOrder + 2);
}

void PanDouble::LateTick() {
  const Ref<Object> tin = m_tin->object();
  tin->SetActive(!m_pan->activeSelf());
  if (m_pan->activeSelf()) return;

  // The body at rest lies exactly on the oven, which takes no part in the zoom.
  tin->SetLocalPosition(m_oven->InverseTransformPoint(m_pan->position()));
  tin->localScale = m_pan->localScale / m_oven->parent()->localScale;
  m_batter->sprite = ImageOf(m_pan->child(0))->sprite;
}

}  // namespace quillomar::Level1
