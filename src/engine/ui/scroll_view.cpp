#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/ui/registry.h"

namespace quillomar {
namespace {

/// Scrolling follows the finger, so it goes on while game time stands still.
constexpr float kFrame = 1.f / clock::kFramesPerSecond;
/// The share of its speed that gliding content keeps from one frame to the next.
constexpr float kGlide = 0.967f;
/// Past an end, the share of its speed that it keeps, and of the way back that it goes, each frame.
constexpr float kBrake = 0.6f;
constexpr float kSpring = 0.18f;
/// In canvas units a second, and in canvas units.
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.1f;

/// How far content gives when pulled `pull` past its end: ever less, and never a whole view.
float Stretch(float pull, float viewLength) {
  if (viewLength <= 0) return 0;
  return std::copysign(viewLength * (1 - 1 / (std::abs(pull) * 0.55f / viewLength + 1)), pull);
}

}  // namespace

// Not in Created, which a subclass may replace.
ScrollView::ScrollView() { ui::Registry<ScrollView>::Add(this); }

Ref<Object> ScrollView::view() const { return viewport ? viewport : object(); }
Vec2 ScrollView::viewSize() const { return view()->size(); }
void ScrollView::StopMovement() { m_velocity = {0, 0}; }

Rect ScrollView::ContentBounds() const {
  Affine toView;
  for (Ref<Object> at = content; at && at != view(); at = at->parent()) {
    toView = at->localToParent() * toView;
  }
  const Rect bounds = toView.Bounds(content->rect());
  const Vec2 lacking = glm::max(viewSize() - bounds.size(), Vec2(0));
  return Rect::Between(bounds.min() - lacking * content->pivot,
                       bounds.max() + lacking * (1.f - content->pivot));
}

Vec2 ScrollView::normalizedPosition() const {
  if (!content) return {0, 0};
  const Rect bounds = ContentBounds();
  const Vec2 hidden = bounds.size() - viewSize();
  const Vec2 passed = view()->rect().min() - bounds.min();
  return {hidden.x > kRestDistance ? passed.x / hidden.x : 0,
          hidden.y > kRestDistance ? passed.y / hidden.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  const Rect bounds = ContentBounds();
  const Vec2 corner = view()->rect().min() - position * (bounds.size() - viewSize());
  SetContentPosition(content->anchoredPosition() + corner - bounds.min());
  StopMovement();
}

Vec2 ScrollView::CalculateOffset(Vec2 move) const {
  if (movement == Movement::Unrestricted) return {0, 0};
  const Rect bounds = ContentBounds();
  const Rect window = view()->rect();
  const Vec2 offset = glm::min(window.min() - bounds.min() - move, Vec2(0)) +
                      glm::max(window.max() - bounds.max() - move, Vec2(0));
  return {horizontal ? offset.x : 0, vertical ? offset.y : 0};
}

void ScrollView::SetContentPosition(Vec2 position) {
  const Vec2 now = content->anchoredPosition();
  content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

Vec2 ScrollView::PointerInView(const PointerEvent& event) const {
  return view()->InverseTransformPoint(ui::ScreenToPlane(*view(), event.position));
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (!content || !isActiveAndEnabled()) return;
  m_held = true;
  m_pointerStart = PointerInView(event);
  m_contentStart = m_lastPosition = content->anchoredPosition();
  StopMovement();
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!m_held || !content) return;
  const Vec2 wanted = m_contentStart + PointerInView(event) - m_pointerStart;
  const Vec2 offset = CalculateOffset(wanted - content->anchoredPosition());
  Vec2 position = wanted + offset;
  if (movement == Movement::Elastic) {
    position -= Vec2(Stretch(offset.x, viewSize().x), Stretch(offset.y, viewSize().y));
  }
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent&) { m_held = false; }

void ScrollView::LateTick() {
  if (!content) return;
  if (!m_held) return Glide();
  const Vec2 position = content->anchoredPosition();
  const Vec2 speed = (position - std::exchange(m_lastPosition, position)) / kFrame;
  // Smoothed, so that a flick survives the still frame in which the finger lifts.
  if (inertia) m_velocity = Lerp(m_velocity, speed, 0.25f);
}

void ScrollView::Glide() {
  const Vec2 offset = CalculateOffset(m_velocity * kFrame);
  // Rounding alone must not nudge content that code has placed.
  if (m_velocity == Vec2(0) && glm::length(offset) < kRestDistance / 10) return;
  Vec2 position = content->anchoredPosition() + m_velocity * kFrame;
  for (int axis = 0; axis < 2; ++axis) {
    const bool springs = movement == Movement::Elastic && std::abs(offset[axis]) > kRestDistance;
    position[axis] += offset[axis] * (springs ? kSpring : 1);
    m_velocity[axis] *= offset[axis] == 0 ? kGlide : springs ? kBrake : 0;
    if (std::abs(m_velocity[axis]) < kRestSpeed) m_velocity[axis] = 0;
  }
  SetContentPosition(position);
}

void ScrollView::Disabled() {
  m_held = false;
  m_shape.reset();
  StopMovement();
}

void ScrollView::AfterLayout() {
  if (!content) return;
  const Shape shape{viewSize(), content->size(), content->childCount()};
  if (std::exchange(m_shape, shape) != shape) LayoutRebuilt();
}

}  // namespace quillomar
