/*
 * Polls the pointer and carries a sprite from press to release and, if asked, back home. A press
 * on the drag's own collider only marks it as down; a later held frame begins the drag, and each
 * one after that moves the target and reports what it hovers over. The release ends the drag, then
 * starts the back effect or undoes the lift on the spot. Subclasses hear of each step through
 * Announce and choose what their own object is told of hovers and drops.
 */
#include "interaction/sprite_drag_base.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "shell/loading/input_util.h"

namespace quillomar {
namespace {

constexpr float kLiftSeconds = 0.25f;
constexpr float kTriggerDepth = 100;

Colliders Topmost(Colliders hits) {
  if (hits.size() > 1) hits.resize(1);
  return hits;
}

}  // namespace

void SpriteDragBase::Started() {
  TakeDefaults();
  // The default stays as it is here, while the cached home is replaced whenever a drag begins.
  m_cachePosition = m_defaultPosition = dragTarget->position();
  m_sortLayerName = dragTarget->GetInChildren<SpriteRenderer>()->sortingLayer;
  if (dragSortLayerName.empty()) dragSortLayerName = m_sortLayerName;
}

void SpriteDragBase::SetDefaultPosition() {
  if (dragTarget) dragTarget->SetPosition(m_defaultPosition);
}

void SpriteDragBase::Tick() {
  // With two fingers down nothing is read, so a held sprite stays where it is.
  if (input::touchCount() > 1) return;
  if (!m_isDown) {
    if (input::pointerWentDown()) TakePress();
  } else if (input::pointerHeld()) {
    OnPointerDragHandler();
  } else if (input::pointerWentUp()) {
    OnPointerUpHandler();
  }
}

void SpriteDragBase::FocusChanged(bool focused) {
  // Losing focus counts as letting go, so that a drag does not hang on a release that may go
  // unseen.
  if (!focused && m_canDrag && m_isDragging) OnPointerUpHandler();
}

void SpriteDragBase::TakePress() {
  if (dragCheckUI && InputUtil::CheckMouseOnUI()) return;
  const Vec2 point = rayCastCamera->ScreenToWorld(input::pointerPosition());
  Colliders hits = physics::OverlapPoint(point, {dragRayCastMask});
  if (dragIgnoreTop) hits = Topmost(hits);
  // With dragIgnoreTop on, one hit at most is left, so a covered sprite cannot be picked up. With
  // it off, lying anywhere in the stack is enough.
  if (std::ranges::none_of(hits, [this](auto hit) { return hit->object() == object(); })) return;

  m_isDown = true;
  m_downTime = static_cast<float>(clock::realTime());
  m_mousePressPosition = input::pointerPosition();
}

Vec3 SpriteDragBase::PointerBesideTarget() {
  m_screenPosition = rayCastCamera->WorldToScreen(dragTarget->position());
  return rayCastCamera->ScreenToWorld(Vec3(input::pointerPosition(), m_screenPosition.z));
}

void SpriteDragBase::OnPointerBeginDrag() {
  if (!enabled() || !m_isDown) return;
  if (!DragValidCheckEvent.Allows()) {
    m_canDrag = false;
    return;
  }
  Announce(Moment::PrevBegin);

  m_isDragging = m_canDrag = true;
  Grab();
  // Noted before the depth shift, so that going home undoes the shift as well.
  m_currentPosition = m_cachePosition = dragTarget->position();
  if (dragChangeScale != 1) TweenToHeldScale(kLiftSeconds);
  TweenToHeldRotation();
  ShiftZ(dragOffsetZ);
  Sort(dragSortLayerName, dragChangeOrder);
  // Keeps the sprite from jumping to the finger. With the target at x 3 and the pointer at 2.5 the
  // offset is 0.5, so a pointer at 4 puts the target at 4.5. It is measured after the depth shift
  // because the pointer's depth is taken from the target.
  m_dragOffset = dragTarget->position() - PointerBesideTarget();
  Announce(Moment::Begin);
}

void SpriteDragBase::OnPointerDragHandler() {
  if (!m_isDragging) OnPointerBeginDrag();
  // Dragging is tested again because the begin above may have been refused.
  if (!enabled() || !m_isDragging || !follows()) return;

  const Vec3 offset = isDragOriginPoint ? Vec3(dragOffset, 0) : m_dragOffset;
  m_currentPosition = PointerBesideTarget() + offset;
  Follow(m_currentPosition);
  if (sendHoverEvent) ReportHover(TellOverlaps(onHoverMethodName));
  Announce(Moment::Drag);
}

void SpriteDragBase::OnPointerUpHandler() {
  // Cleared even when no drag began, or a plain tap would block the next press.
  m_isDown = false;
  if (!enabled() || !m_isDragging) return;
  m_isDragging = false;
  TweenToRestingLook();
  if (releaseAutoBack) {
    BackPosition();
  } else {
    // Nothing takes the sprite home here, so the depth and sorting are undone where it lies.
    ShiftZ(-dragOffsetZ);
    RestoreSorting();
  }
  if (sendHoverEvent) ReportDrop(TellOverlaps(onDropMethodName));
  Announce(Moment::End);
}

Colliders SpriteDragBase::TellOverlaps(const std::string& message) {
  const Colliders hits = OverlapTrigger({dropRayCastMask, kTriggerDepth});
  TellOthers(dropIgnoreBottom ? Topmost(hits) : hits, message);
  return hits;
}

void SpriteDragBase::ReportHover(const Colliders& hits) {
  if (hits.empty()) {
    object()->SendMessage(onHoverOutMethodName);
  } else {
    object()->SendMessage(onHoverMethodName, hits);
  }
}

void SpriteDragBase::Sort(const std::string& layer, int orderChange) {
  for (const Ref<SpriteRenderer>& sprite : dragTarget->GetAllInChildren<SpriteRenderer>()) {
    sprite->sortingLayer = layer;
    // A relative change keeps the sprites' order among themselves: 2 and 3 with a change of 10
    // become 12 and 13. Restoring subtracts the same field, so it must not change during a drag.
    sprite->sortingOrder += orderChange;
  }
}

void SpriteDragBase::SendBack(DragBackEffect effect, float during) {
  Announce(Moment::TweenStart);
  switch (effect) {
    // None also puts the target home, at once and without a tween.
    case DragBackEffect::None:
    case DragBackEffect::Immediately:
      PutHome();
      dragTarget->SetLocalEulerAngles(m_cacheRotation);
      dragTarget->localScale = m_cacheScale;
      break;
    case DragBackEffect::TweenPosition: {
      // It stays lifted on the way, so that it flies over its neighbours.
      const Vec3 aboveHome{Vec2(m_cachePosition), dragTarget->position().z};
      TweenLookHome(during);
      Travel(tween::Move(dragTarget, aboveHome, during).Eased(tweenEase), [this] {
        SetTravelling(false);
        // Brings the depth back too: with home at z 0 and the sprite held at -5, the flight ends
        // at -5 and this sets 0.
        PutHome();
      });
      break;
    }
    case DragBackEffect::TweenScale:
      PutHome();
      Travel(GrowBack(during), [this] { SetTravelling(false); });
      break;
    case DragBackEffect::ScaleDestroy:
    case DragBackEffect::FadeOutDestroy:
      Travel(Vanish(effect, during), [this] { Destroy(dragTarget); });
      break;
    case DragBackEffect::Destroy:
      Destroy(dragTarget);
      break;
  }
}

void SpriteDragBase::PutHome() {
  dragTarget->SetPosition(m_cachePosition);
  RestoreSorting();
}

void SpriteDragBase::SetTravelling(bool travelling) {
  SetEnabled(!travelling);
  m_canDrag = !travelling;
}

void SpriteDragBase::Travel(const Tween& journey, Callback arrive) {
  SetTravelling(true);
  // The tween may outlast the drag, in which case nothing more happens. The announcement comes
  // last, so after a journey home its listeners find the sprite in place and free to be picked up.
  journey.OnComplete([self = Ref<SpriteDragBase>(this), arrive = std::move(arrive)] {
    if (!self) return;
    arrive();
    self->Announce(Moment::TweenBack);
  });
}

}  // namespace quillomar
