#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace quillomar {

class UIDrag;

/// The done mark of a tool icon, set by the message "OnComplete". A tool that may not be used
/// shakes when it is touched.
class UIToolCompleteCheck : public Component {
 public:
  UIToolCompleteCheck();

  /// The tool may be used now.
  bool touchEnable = true;
  /// A touch is answered with a shake or a click.
  bool touchEnableAnimation = true;
  /// The tool is clicked and never lifted.
  bool clickTool = false;
  Ref<Image> doneImage;
  Event<> OnClickToolClick;

  bool Complete() const { return _isComplete; }
  void SetTouchEnable(bool enable) { touchEnable = enable; }
  void SetComplete() { OnComplete(); }
  void OnComplete();

  bool DragValidCheck(const PointerEvent& event);
  void OnTouch();
  void OnClick();
  void ShakeAnimation();
  void TouchScale();

  void Started() override;

 private:
  Ref<UIDrag> _drag;
  bool _isComplete = false;
  Vec3 _baseScale{1, 1, 1};
  float _clickDeltaTime = 0.2f;
  Tween m_shake;
};

}  // namespace quillomar
