#pragma once

#include "interaction/sprite_touch.h"

namespace quillomar {

/// Something that the child tips over by leaning the device, or that tips by itself at a tap.
class GravityLeanTool : public Component {
 public:
  /// The local z angle to reach, read at the start. Negative leans to the right.
  float endEulerAngles = 0;
  /// What turns; its own object when empty.
  Ref<Object> target;
  /// Whether a press on the SpriteTouch beside it does the same as `manualTrigger`.
  bool enableSpriteTouchTrigger = true;
  Event<> onFinished;

  /// Shows the hint and follows the tilt, and stops doing so.
  void begin();
  void end();
  /// Turns the rest of the way by itself.
  void manualTrigger();
  void onTouchDown() { manualTrigger(); }
  void showIndicator();
  void hideIndicator();

  void Started() override;
  void Tick() override;

 private:
  Ref<SpriteTouch> tapTrigger() const;
  float angle() const { return target->localEulerAngles().z; }
  void TurnBy(float degrees);
  bool IsWithin(float degrees) const;
  void FollowTilt();
  void TurnByItself();
  void Finish();

  bool _enableRotate = false;
  bool _isManualTrigger = false;
  /// Within [0, 360).
  float _endEulerAngles = 0;
};

}  // namespace quillomar
