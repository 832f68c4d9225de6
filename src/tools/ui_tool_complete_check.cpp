/*
 * Decides for a tool icon whether a drag may begin, answers touches with a shake or a click, and
 * brings in the done mark. With a UIDrag on the object, the answers come from its validity check;
 * without one, a UITouchScale can still cause the shake.
 */
#include "tools/ui_tool_complete_check.h"

#include "engine/core/clock.h"
#include "engine/tween/tweens.h"
#include "interaction/ui_drag.h"
#include "interaction/ui_touch_scale.h"

namespace quillomar {
namespace {

constexpr float kClickGuard = 0.01f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

UIToolCompleteCheck::UIToolCompleteCheck() {
  OnMessage("OnComplete", &UIToolCompleteCheck::OnComplete);
}

void UIToolCompleteCheck::Started() {
  _drag = object()->Get<UIDrag>();
  if (_drag) {
    _drag->DragValidCheckEvent.Add(this, &UIToolCompleteCheck::DragValidCheck);
  } else if (const Ref<UITouchScale> touch = object()->Get<UITouchScale>()) {
    touch->onTouchDown.Add(this, &UIToolCompleteCheck::OnTouch);
  }
  // A completion that came before the start keeps its mark.
  if (doneImage && !_isComplete) {
    doneImage->object()->SetActive(false);
    doneImage->object()->localScale = Vec3(0);
  }
  _baseScale = object()->localScale;
}

void UIToolCompleteCheck::OnComplete() {
  touchEnable = false;
  _isComplete = true;
  if (!doneImage) return;
  doneImage->object()->SetActive(true);
  doneImage->object()->localScale = Vec3(0);
  tween::Scale(doneImage, 1, 0.3f).Eased(Ease::OutBack).Delayed(0.5f);
}

bool UIToolCompleteCheck::DragValidCheck(const PointerEvent&) {
  if (!touchEnableAnimation) return touchEnable;
  if (!touchEnable) {
    ShakeAnimation();
    return false;
  }
  if (clickTool) OnClick();
  return !clickTool;
}

void UIToolCompleteCheck::OnTouch() {
  if (_isComplete || !touchEnable) ShakeAnimation();
}

void UIToolCompleteCheck::OnClick() {
  // Grows by one frame's time per call. The field starts at 0.2, so the first click passes; after
  // a reset, deltas of 0.004 would pass on the third call, at 0.012.
  _clickDeltaTime += clock::deltaTime();
  if (_clickDeltaTime <= kClickGuard) return;
  OnClickToolClick.Raise();
  _clickDeltaTime = 0;
  TouchScale();
}

void UIToolCompleteCheck::ShakeAnimation() {
  // A shake that began in the middle of another would end off the icon's place.
  m_shake.Finish();
  m_shake = tween::Shake(this, 0.5f, Vec2(10), 20, 40);
}

void UIToolCompleteCheck::TouchScale() {
  // Both ends come from _baseScale, so a click in the middle of a pulse does not make the icon
  // grow further.
  Sequence(object())
      .Append(tween::Scale(this, _baseScale * 1.2f, kPulseSeconds))
      .Append(tween::Scale(this, _baseScale, kPulseSeconds));
}

}  // namespace quillomar
