/*
 * Switches a toggle on or off and, within a group, turns off the others that are on before this
 * one goes on.
 */
#include "engine/ui/toggle.h"

namespace quillomar {

void Toggle::SetOn(bool on) {
  if (on == m_isOn || (!on && group && !group->allowSwitchOff)) return;
  if (on && group) {
    for (const Ref<Toggle>& other : group->object()->GetAllInChildren<Toggle>(Include::Inactive)) {
      // Change, because SetOn would refuse to switch it off while the group forbids that.
      if (other && other->group == group && other->m_isOn) other->Change(false);
    }
  }
  Change(on);
}

void Toggle::Created() { ShowMarks(); }

void Toggle::OnPointerClick(PointerEvent&) {
  if (interactable) SetOn(!m_isOn);
}

// The state and the marks are set first, so listeners already find them up to date.
void Toggle::Change(bool on) {
  m_isOn = on;
  ShowMarks();
  onValueChanged.Raise(on);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(m_isOn);
  if (offMark) offMark->SetActive(!m_isOn);
}

}  // namespace quillomar
