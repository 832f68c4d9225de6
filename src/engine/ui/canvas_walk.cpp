#include "engine/ui/canvas_walk.h"

namespace quillomar::ui {
namespace {

Inherited Enter(const Object& object, Inherited state) {
  state.toWorld = state.toWorld * object.localToParent();
  for (const auto& component : object.componentsInPlace()) {
    if (!component->enabled()) continue;
    if (const auto* group = dynamic_cast<const AlphaGroup*>(component.get())) {
      state.alpha *= group->alpha;
      state.takesHits &= group->blocksRaycasts;
    } else if (dynamic_cast<const RectMask*>(component.get())) {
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
  if (state.clip && state.clip->empty()) return;
  for (const auto& component : object.componentsInPlace()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic && graphic->isActiveAndEnabled()) visit(*graphic, state);
  }
  for (const auto& child : object.childrenInPlace()) {
    if (child->activeSelf() && !child->Get<Canvas>()) Visit(*child, Enter(*child, state), visit);
  }
}

}  // namespace

void VisitGraphics(const Canvas& canvas, const GraphicVisitor& visit) {
  Visit(*canvas.object(), EnterFromRoot(*canvas.object()), visit);
}

}  // namespace quillomar::ui
