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
  if (flag && !m_tg_default) onClickEvent.Raise();
  m_tg_default = flag;
}

}  // namespace quillomar
