/*
 * Walks an object tree parent first and hands each showing graphic to a callback with the
 * transform, alpha, hit flag and clip gathered on the way down. EnterFromRoot collects this state
 * through the ancestors of the top, then Visit derives each child's from its parent's. Enter works
 * on a copy, so siblings do not affect each other.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>

namespace quillomar::ui {
namespace {

/// For final classes. Nearly every such question is answered no, which dynamic_cast is slow to do.
template <class T>
bool Is(const Component& component) {
  return typeid(component) == typeid(T);
}

bool HasCanvas(const Object& object) {
  return std::ranges::any_of(object.componentsInPlace(),
                             [](const auto& component) { return Is<Canvas>(*component); });
}

Inherited Enter(const Object& object, Inherited state) {
  // Before the components, because a RectMask below measures its bounds with the object's own
  // transform included.
  state.toWorld = state.toWorld * object.localToParent();
  for (const auto& component : object.componentsInPlace()) {
    if (!component->enabled()) continue;
    if (Is<AlphaGroup>(*component)) {
      const auto& group = static_cast<const AlphaGroup&>(*component);
      state.alpha *= group.alpha;
      state.takesHits &= group.blocksRaycasts;
    } else if (Is<RectMask>(*component)) {
      const Rect bounds = state.toWorld.Bounds(object.rect());
      state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
    }
  }
  return state;
}

Inherited EnterFromRoot(const Object& object) {
  return Enter(object, object.parent() ? EnterFromRoot(*object.parent()) : Inherited());
}

void Visit(const Object& object, const Inherited& state, const GraphicVisitor& visit) {
  // Masks further down can only narrow the clip, so an empty one ends the whole branch.
  if (state.clip && state.clip->empty()) return;
  for (const auto& component : object.componentsInPlace()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic && graphic->isActiveAndEnabled()) visit(*graphic, state);
  }
  for (const auto& child : object.childrenInPlace()) {
    // `top` itself is not asked for a canvas, so a nested one can be walked by passing it as
    // `top`.
    if (child->activeSelf() && !HasCanvas(*child)) Visit(*child, Enter(*child, state), visit);
  }
}

}  // namespace

void VisitGraphics(const Object& top, const GraphicVisitor& visit) {
  Visit(top, EnterFromRoot(top), visit);
}

}  // namespace quillomar::ui
