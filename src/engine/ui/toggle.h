#pragma once

#include "engine/ui/pointer.h"

namespace quillomar {

/// At most one of the toggles below it that name it is on.
class ToggleGroup : public Component {
 public:
  /// Whether the one that is on may be switched off, leaving none.
  bool allowSwitchOff = false;
};

class Toggle : public Component, public PressHandler {
 public:
  bool interactable = true;
  Ref<ToggleGroup> group;
  /// Active only while the toggle is on, and only while it is off. Either may be empty.
  Ref<Object> onMark, offMark;
  /// Raised only when the value really changes.
  Event<bool> onValueChanged;

  bool isOn() const { return m_isOn; }
  void SetOn(bool on);

  void Created() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  void Change(bool on);
  void ShowMarks();

  bool m_isOn = false;
};

}  // namespace quillomar
