/*
 * Builds the sprites, icons, bowls and drop targets that kitchen steps are put together from.
 * Sprites go through AddProp, which settles picture, order and scale, and the helpers for
 * mixtures, shadows and bowls build on it. Icons go through AddItem, whose trigger is then passed
 * to Stand, SetTip and TipOnHover. Sizes given in world units are multiplied by UnitsIn, so they
 * hold both under a canvas and outside one.
 */
#include "scenes/kitchen/utensils.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/io/resources.h"
#include "engine/ui/canvas.h"

namespace quillomar::Level1 {
namespace {

/// How many of the object's own units make a world unit.
float UnitsIn(Ref<Object> object) {
  return object->GetInParents<Canvas>() ? screen::kCanvasUnitsPerWorldUnit : 1;
}

/// Halfway through a cross-fade both pictures are thin, and the bowl would show through them. This
/// copy of the mixture fills in beneath the ingredients as soon as the stirring begins.
class Underlay : public SpriteRenderer {
 public:
  // Its order lies between the bowl and kContentsOrder, so it covers the bowl but none of the
  // contents.
  explicit Underlay(Ref<SpriteRenderer> mix) : m_mix(mix) { sortingOrder = kUnderlayOrder; }

  void LateTick() override {
    const float mixed = m_mix->color.a;
    sprite = m_mix->sprite;
    // Five times the mixture's alpha, held at 1: a mixture at 0.1 gives 0.5, and from 0.2 on the
    // copy is solid. At 1 the mixture needs no help, so the copy is hidden.
    color.a = mixed < 1 ? std::min(1.f, 5 * mixed) : 0;
  }

 private:
  Ref<SpriteRenderer> m_mix;
};

}  // namespace

SpritePtr Picture(const std::string& picture, Vec2 pivot) {
  return resources::LoadSprite("kitchen/" + picture, pivot);
}

std::vector<SpritePtr> Colours(const std::string& picture, int first) {
  return LoadNumbered("kitchen/" + picture + "_", first, kColourCount);
}

Ref<SpriteRenderer> AddProp(Ref<Object> parent, std::string name, SpritePtr sprite, int order,
                            Vec2 position) {
  const Ref<SpriteRenderer> prop = AddSprite(parent, std::move(name), "", {position, 0});
  prop->sprite = std::move(sprite);
  prop->sortingOrder = order;
  // One sprite unit would otherwise count as one canvas unit under a canvas.
  prop->object()->localScale = Vec3(UnitsIn(parent));
  return prop;
}

Ref<SpriteRenderer> AddUnseen(Ref<Object> parent, std::string name, SpritePtr sprite, int order,
                              Vec2 position) {
  const auto prop = AddProp(parent, std::move(name), std::move(sprite), order, position);
  prop->color.a = 0;
  return prop;
}

Ref<SpriteRenderer> AddMix(Ref<Object> bowl, std::string name, SpritePtr sprite, int order) {
  const Ref<SpriteRenderer> mix = AddUnseen(bowl, std::move(name), std::move(sprite), order);
  // As a child it moves with the mixture, while its alpha stays its own.
  AddGroup(mix->object(), "Underlay")->Add<Underlay>(mix);
  return mix;
}

Ref<Object> AddShadow(Ref<Object> parent, float width, float y) {
  const auto shadow = AddProp(parent, "yinying", Picture("shadow"), kShadowOrder, {0, y})->object();
  // Replaces the scale that AddProp has just set, so under a canvas `width` has to be in canvas
  // units.
  shadow->localScale = Vec3(width);
  return shadow;
}

Ref<Object> AddBowl(Ref<Object> counter, const std::string& name, const std::string& picture) {
  const Ref<Object> group = AddGroup(counter, name + "Group", kBowlPlace);
  const auto bowl =
      AddProp(group, name, Picture(picture, kBowlPivot), kBowlOrder, {7, 0})->object();
  // Has to be the first thing added to the bowl, to be its child 0.
  AddShadow(bowl, 3.6f, -1.72f);
  return bowl;
}

Ref<Collider> AddBowlTarget(ObjectOf object, Vec2 opening) {
  const float units = UnitsIn(object);
  const Ref<Collider> target = object->Add<BoxCollider>(Vec2(3.7f, 2.4f) * units);
  // `opening` is already in the object's units, so only the 0.62 is scaled. In world units the box
  // reaches from 0.58 above the opening to 1.82 below it.
  target->offset = opening + Vec2(0, -0.62f) * units;
  return target;
}

Ref<CollisionTriggerTool> AddItem(Ref<Object> parent, std::string name, SpritePtr sprite,
                                  Vec2 position, Colliders targets) {
  const Ref<Object> item = AddGroup(parent, std::move(name), {position, 0});
  // Read before the next line moves `sprite` away. Without a sprite the item keeps its default
  // pivot.
  if (sprite) item->pivot = sprite->pivot;
  FitToPicture(item->Add<Image>(std::move(sprite)));

  const Ref<UIDrag> drag = AddHomingDrag(item, parent, 0.8f);
  drag->SetCanDrag(false);
  // The steps scale items themselves, and a tween of the drag's would fight theirs.
  drag->dragChangeScale = 0;
  return AddTrigger(item, std::move(targets));
}

void Stand(Ref<CollisionTriggerTool> item, float width, float y) {
  item->tool_default_go = AddShadow(item->object(), width, y);
}

void SetTip(Ref<CollisionTriggerTool> item, Vec2 position) {
  // The tip is a child of the item, so it follows when the item is moved or turned.
  item->drager()->triggerPos = AddGroup(item->object(), "Tip", {position, 0});
  item->drager()->triggerRadius = 0.45f;
}

void TipOnHover(Ref<CollisionTriggerTool> item, float degrees) {
  item->onHoverCollisionsEvt.Bind([=] { tween::LocalRotate(item, {0, 0, degrees}, 0.15f); });
}

}  // namespace quillomar::Level1
