#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace quillomar {

/// Slides its sprite in until it stands against the left or right edge of the screen, and out
/// again.
class AppearInOutScreen : public Component {
 public:
  enum class AppearType { Left, Right };

  bool autoShow = false;
  float autoShowDelay = 0;
  /// The object's active state once it is hidden.
  bool disappearActive = true;
  /// Added to the x at which it is shown.
  float appearOffsetX = 0;
  struct {
    Event<> OnShowBegin, OnShowEnd, OnHideBegin, OnHideEnd;
  } eventCallBack;
  Ease appearEase = Ease::OutBack;
  Ease disappearEase = Ease::InBack;
  float showTime = 0.5f;
  float hideTime = 0.5f;
  /// Pulses once it is shown.
  bool appearIndicate = false;
  AppearType appearType = AppearType::Left;
  /// Either may be null.
  AudioClipPtr showSound, disappearSound;

  /// From the start of the slide in to the end of the slide out.
  bool isShowing() const { return m_isShowing; }
  bool isShowEnd() const { return m_isShowEnd; }

  void show();
  Routine showWithDelay(float time);
  void hide();
  /// Sets `disappearActive` first.
  void hide(bool active);
  void indicateAnimation();

  void Started() override;

 private:
  void OnShown();
  void OnHidden();

  bool m_isShowing = false;
  bool m_isShowEnd = false;
  float hideX = 0;
  float desinationX = 0;
  float spriteWidth = 0;
};

}  // namespace quillomar
