#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// Brings something onto the screen and takes it off again; how is up to the subclass.
class Effect : public Component {
 public:
  static constexpr char EVENT_UI_DISAPPEAR_EFFECT[] = "event_ui_disappear_effect";

  /// Tells every enabled effect to disappear.
  static void DisAppearUI();

  /// What moves.
  Ref<Object> effectTarget;
  /// Shows by itself, `delay` seconds after the start.
  bool autoShow = true;
  float delay = 0;
  /// Whether it heeds DisAppearUI, and how many seconds later.
  float disappearDelay = 0;
  bool showDisAppearEffect = true;
  Event<> OnShowEnd, OnDisAppearEnd;

  /// An effect that is not active and enabled can only be shown at once.
  void delayShow(float time);
  void delayDisAppear(float time);
  virtual void show() {}
  virtual void disAppear() {}
  void showEnd() { OnShowEnd.Raise(); }
  void disAppearEnd() { OnDisAppearEnd.Raise(); }

  void Enabled() override;
  void Disabled() override;
};

}  // namespace quillomar
