#pragma once

#include "engine/ui/pointer.h"

namespace quillomar {

class Toggle;

/// An icon of a bar. It reports each tap or, beside a toggle, each time that is switched on.
class ToolIconButton : public Component, public PressHandler {
 public:
  Event<> onClickEvent;

  void Started() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  void OnToggled(bool flag);

  Ref<Toggle> m_tg;
  bool m_tg_default = false;
};

}  // namespace quillomar
