#pragma once

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace quillomar {

/// Makes a piece of the UI feel like a button: a squash, a click sound and touch events.
class UITouchScale : public Component, public PressHandler {
 public:
  /// What is animated; its own object when empty.
  Ref<Object> target;
  float changeScale = 0.14f;
  float during = 0.5f;
  bool animable = true;
  /// An even pulse in place of the squash.
  bool onlyScale = false;
  /// The scale at rest, where every animation ends.
  Vec3 baseScale{0.8f, 0.8f, 0.8f};
  std::string clickSound = "UI/button_common";
  /// Sounds at the touch instead of at the click.
  bool downPlaySound = false;

  Event<> onTouchDown, onTouchUp, onTouchClick;

  /// Whether it answers touches, which a switched-off button or toggle on the target prevents.
  bool CheckEnable() const;
  void Anim();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

  void Started() override;

 private:
  void PlayClickSound() const;

  Ref<Button> m_btn;
  Ref<Toggle> m_Toggle;
};

}  // namespace quillomar
