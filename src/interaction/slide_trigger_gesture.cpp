/*
 * Finishes a slide once the dragged piece hovers over its target: the drag is paused, the piece
 * snaps into place, both sprites fade and OnFinished is raised.
 */
#include "interaction/slide_trigger_gesture.h"

#include "engine/tween/tweens.h"

namespace quillomar {
namespace {

constexpr float kSnapSeconds = 0.2f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void SlideTriggerGesture::Started() {
  dragFrom->AddSpecifiedTarget(dragTo);
  dragFrom->callBack.OnHoverEnterEvent.Add(this, &SlideTriggerGesture::OnHoverEnter);
}

void SlideTriggerGesture::OnHoverEnter(Ref<Object>, Ref<Object>) {
  // Paused before the snap, so that the drag and the tween don't both move the piece.
  dragFrom->dragger->PauseDragState();
  StartRoutine(SnapAndFade());
}

Routine SlideTriggerGesture::SnapAndFade() {
  co_await tween::Move(dragFrom, dragTo->object()->position(), kSnapSeconds);
  tween::Fade(dragFrom->object()->Get<SpriteRenderer>(), 0, kFadeSeconds);
  // Both fades last equally long, so waiting for this one covers the other.
  co_await tween::Fade(dragTo->object()->Get<SpriteRenderer>(), 0, kFadeSeconds);
  OnFinished.Raise(this);
}

}  // namespace quillomar
