#pragma once

#include "game_ui/display/display_sprite_frames.h"
#include "level/cake_type.h"
#include "level/habits.h"
#include "scenes/common/props.h"
#include "scenes/common/tool_icons.h"

/// What the kitchen's stations are made of. A `picture` is a name in the "kitchen" folder.
namespace quillomar::Level1 {

/// The drawing order on the "Default" layer, from back to front.
enum KitchenOrder {
  kOvenOrder = -9,
  kShadowOrder = -2,
  kDoorOrder = -1,
  kBowlOrder = 0,
  kUnderlayOrder,
  /// Each thing in a bowl adds one, up to four.
  kContentsOrder,
  kDustOrder = kContentsOrder + 5,
  kSieveOrder,
  kPowderOrder,
  kIconOrder,
  kOverIconsOrder,
};

/// The middle of the opening of whichever bowl is on the mat, in the world.
constexpr Vec3 kBowlPlace{0, -1.2f, 0};
/// Where that middle lies in a bowl's picture.
constexpr Vec2 kBowlPivot{0.5f, 0.742f};
/// The canvas y of the row at the back of the counter, where things wait to be picked up.
constexpr float kBackRow = 80;

SpritePtr Picture(const std::string& picture, Vec2 pivot = {0.5f, 0.5f});
/// One picture for each colour, from the plain batter's 0 or from 1.
std::vector<SpritePtr> Colours(const std::string& picture, int first);

/// At its own size under a sprite or an icon; `position` is in the parent's units.
Ref<SpriteRenderer> AddProp(Ref<Object> parent, std::string name, SpritePtr sprite, int order,
                            Vec2 position = {});
/// A prop that is transparent until its step fades it in.
Ref<SpriteRenderer> AddUnseen(Ref<Object> parent, std::string name, SpritePtr sprite, int order,
                              Vec2 position = {});
/// A mixture that stirring fades in over the other things in a bowl.
Ref<SpriteRenderer> AddMix(Ref<Object> bowl, std::string name, SpritePtr sprite,
                           int order = kContentsOrder + 3);
/// `width` and `y` are in the parent's units.
Ref<Object> AddShadow(Ref<Object> parent, float width, float y);
/// A bowl with its shadow as child 0, out of sight to the right of a group at kBowlPlace.
Ref<Object> AddBowl(Ref<Object> counter, const std::string& name, const std::string& picture);
/// Makes the whole of a bowl a target. `opening` is where its opening lies from `object`.
Ref<Collider> AddBowlTarget(ObjectOf object, Vec2 opening = {});

/// An icon to drag to `targets`, which flies home from anywhere else. It is locked until its step
/// has brought it in. It stays with its parent while it is dragged, so the steps' local positions
/// count from there.
Ref<CollisionTriggerTool> AddItem(Ref<Object> parent, std::string name, SpritePtr sprite,
                                  Vec2 position, Colliders targets);
/// Gives the item a shadow, which it leaves behind when it is picked up.
void Stand(Ref<CollisionTriggerTool> item, float width, float y);
/// Moves the point that must reach the target to a tool's working end.
void SetTip(Ref<CollisionTriggerTool> item, Vec2 position);
/// Tips the item over, anticlockwise, when it reaches its target.
void TipOnHover(Ref<CollisionTriggerTool> item, float degrees);

}  // namespace quillomar::Level1
