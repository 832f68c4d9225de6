#include "game_ui/tool_icon_button.h"

#include "engine/ui/toggle.h"

namespace quillomar {

void ToolIconButton::Started() {
  m_tg = object()->Get<Toggle>();
  if (!m_tg) return;
  m_tg->onValueChanged.Add(this, &ToolIconButton::OnToggled);
  m_tg_default = m_tg->isOn();
}

void ToolIconButton::OnPointerClick(PointerEvent&) {
  if (!m_tg) onClickEvent.Raise();
}

void ToolIconButton::OnToggled(bool flag) {
  // Noted first, because a listener may put the group away, which switches the toggle off again.
  const bool wasOn = std::exchange(m_tg_default, flag);
  if (flag && !wasOn) onClickEvent.Raise();
}

}  // namespace quillomar
