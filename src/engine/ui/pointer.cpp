#include "engine/ui/pointer.h"

#include "engine/core/input.h"
#include "engine/core/service.h"

namespace quillomar {
namespace {

/// In pixels.
constexpr float kDragThreshold = 10;

template <class Handler>
Handler* AsLive(Component* component) {
  return component && component->isActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The first object from `hit` upwards with an enabled Handler.
template <class Handler>
Ref<Object> Climb(Ref<Object> hit) {
  for (; hit; hit = hit->parent()) {
    for (const auto& component : hit->componentsInPlace()) {
      if (AsLive<Handler>(component.get())) return hit;
    }
  }
  return {};
}

/// What happens between one press and its release.
class Gesture {
 public:
  void Press(Vec2 point) {
    *this = Gesture();
    m_event.position = m_event.pressPosition = point;
    m_event.pressed = ui::Raycast(point);
    m_pressTarget = Climb<PressHandler>(m_event.pressed);
    Send(m_pressTarget, &PressHandler::OnPointerDown);
    // After the press, which may have switched a drag on or off.
    m_dragTarget = Climb<DragHandler>(m_event.pressed);
    m_ancestorDrags = m_pressTarget && m_pressTarget != m_dragTarget && m_dragTarget &&
                      m_pressTarget->IsWithin(m_dragTarget);
  }

  void Move(Vec2 point) {
    m_event.delta = point - m_event.position;
    m_event.position = point;
    if (m_event.delta == Vec2(0) || !m_dragTarget) return;
    if (!m_event.dragging) {
      if (glm::distance(point, m_event.pressPosition) < kDragThreshold) return;
      m_event.dragging = true;
      Send(m_dragTarget, &DragHandler::OnBeginDrag);
    }
    m_mayClick &= !m_ancestorDrags;

    const bool wasInside = std::exchange(m_inside, ui::IsOver(m_dragTarget, point));
    if (wasInside && !m_inside) Send(m_dragTarget, &DragHandler::OnPointerExit);
    Send(m_dragTarget, &DragHandler::OnDrag);
  }

  void Release(bool cancelled) {
    // Asked first, because what the release sets off may cover or move the pressed object. One that
    // refuses new presses while it is held is still under the finger.
    const bool click =
        m_pressTarget && m_mayClick && !cancelled &&
        Climb<PressHandler>(ui::Raycast(m_event.position, m_pressTarget)) == m_pressTarget;
    Send(m_pressTarget, &PressHandler::OnPointerUp);
    if (click) Send(m_pressTarget, &PressHandler::OnPointerClick);
    if (m_event.dragging) Send(m_dragTarget, &DragHandler::OnEndDrag);
    *this = Gesture();
  }

 private:
  template <class Handler>
  void Send(Ref<Object> target, void (Handler::*hook)(PointerEvent&)) {
    if (!target) return;
    for (const Ref<Component>& component : target->GetAll<Component>()) {
      Handler* handler = AsLive<Handler>(component.get());
      if (handler) Guarded(component, [&] { (handler->*hook)(m_event); });
    }
  }

  PointerEvent m_event;
  Ref<Object> m_pressTarget, m_dragTarget;
  bool m_ancestorDrags = false;
  bool m_mayClick = true;
  bool m_inside = true;
};

}  // namespace

void ui::DispatchPointer() {
  Gesture& gesture = Service<Gesture>();
  if (input::pointerWentDown()) return gesture.Press(input::pointerPosition());
  if (input::pointerHeld() || input::pointerWentUp()) gesture.Move(input::pointerPosition());
  if (input::pointerWentUp()) gesture.Release(input::pointerCancelled());
}

}  // namespace quillomar
