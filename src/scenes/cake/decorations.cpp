#include <array>

#include "engine/animation/skeleton.h"
#include "engine/io/resources.h"
#include "engine/physics/collider.h"
#include "game_ui/display/display_sprite_frames.h"
#include "interaction/sprite_drag.h"
#include "level/cake/bars.h"
#include "level/cake/toppings.h"
#include "scenes/cake/party.h"
#include "scenes/common/props.h"

namespace quillomar::Level1 {
namespace {

/// Where the choice of a decoration bar sits on its cake.
struct Target {
  /// Resources that end in the number of the choice.
  const char* pictures;
  Vec2 position;
  float scale;
  int order;
};

constexpr std::array<Target, bars::kFirstFrosting> kTargets{{
    // One layer
    {"cake/horn1_", {0, 1.58f}, 1, 0},
    {"cake/face_", {0, -0.36f}, 1, 1},
    {"cake/mane_", {0.37f, -0.13f}, 1, 2},
    // Two layers
    {"cake/horn2_", {0, 2}, 0.8f, 0},
    {"cake/face_", {0, 0.32f}, 0.85f, 1},
    {"cake/flowers_", {0, 1.17f}, 0.8f, 2},
    {"cake/border_", {0, -1.46f}, 1, 1},
    // Three layers: a sticker bar, whose target only marks where its picks sparkle
    {nullptr, {0, 2.3f}, 1, 0},
    // Fat
    {"cake/animal_", {0, 0.25f}, 1, 0},
    {"cake/hat_", {0, 1.58f}, 1, 1},
}};

constexpr float kStickerWorldScale = 1.05f;

Ref<DisplaySpriteFrames> AddTarget(const Party& party, std::string name, const Target& target) {
  const auto sprite = AddSprite(party.root, std::move(name), "", party.OnCake(target.position));
  sprite->sortingOrder = kDecorationOrder + target.order;
  sprite->object()->localScale = Vec3(target.scale);
  sprite->object()->layer = LayerNamed("captrue");
  return sprite->object()->Add<DisplaySpriteFrames>(
      target.pictures ? LoadNumbered(target.pictures, 1, bars::kChoices) : std::vector<SpritePtr>(),
      -1);
}

/// The first pick in its bar switches the drag on.
void MakeDraggable(Ref<Object> target) {
  target->Add<BoxCollider>(Vec2(1.3f, 1.6f));
  target->Add<SpriteDrag>()->SetEnabled(false);
  target->Add<Topping>(toppings::kDraggedDecoration);
}

/// Generous, above all on top, where a topper stands with its middle well clear of the cake.
void MarkCakeArea(const Party& party) {
  // Behind everything, so that it never takes a press from a sticker.
  const Ref<Object> area = AddGroup(party.root, "CakeArea", party.OnCake({0, 0}, 1));
  area->layer = LayerNamed("captrueCheack");
  for (const Tier& tier : party.design.tiers) {
    const Rect box = Rect::Between({-kTierWidth * tier.width / 2 - 0.25f, tier.base - 0.55f},
                                   {kTierWidth * tier.width / 2 + 0.25f, tier.top() + 1.1f});
    area->Add<BoxCollider>(box.size())->offset = box.center();
  }
}

Ref<Object> AddStickerGroups(const Party& party) {
  const Ref<Object> container = AddGroup(party.root, "Stickers");
  const float scale = kStickerWorldScale / party.design.scale;
  const auto& spots = party.design.stickerSpots;
  for (std::size_t i = 0; i < 4; ++i) {
    // A new sticker appears half a unit above its group's origin. Later groups lie nearer.
    const Vec2 origin = spots[i % spots.size()] - Vec2(0, 0.5f * scale);
    const Vec3 position = party.OnCake(origin, -1 - 3 * static_cast<float>(i));
    AddGroup(container, "Group_" + std::to_string(i), position)->localScale = {scale, scale, 0.25f};
  }
  return container;
}

void AddWings(const Party& party) {
  std::vector<SpritePtr> pictures;
  for (int i = 1; i <= bars::kChoices; ++i) {
    pictures.push_back(resources::LoadSprite("wings/wing_" + std::to_string(i), {0.053f, 0.132f}));
  }
  const Ref<Object> wings = AddGroup(party.root, "Wings", party.OnCake({0, 0}));
  Clip flap{"flap", 1.6f, true, {}};

  const auto addWing = [&](const std::string& name, float facing) {
    const Ref<Object> side = AddGroup(wings, name);
    side->localScale = {facing, 1, 1};
    const Ref<Object> bone = AddGroup(side, "Wing", {party.design.wingRoot, 0});
    bone->localScale = Vec3(party.design.wingScale);
    bone->layer = LayerNamed("captrue");
    const float angle = party.design.wingAngle;
    flap.tracks.push_back({bone, Channel::Angle, {{0, angle}, {0.8f, angle - 7}, {1.6f, angle}}});
    const Ref<Slot> slot = bone->Add<Slot>(pictures, -1);
    slot->sortingOrder = kWingOrder;
    return slot;
  };
  party.view->wing = addWing("Right", 1);
  party.view->wing2 = addWing("Left", -1);

  const Ref<Skeleton> skeleton = wings->Add<Skeleton>();
  skeleton->autoPlay = flap.name;
  skeleton->clips = {std::move(flap)};
}

}  // namespace

void AddDecorations(const Party& party) {
  const auto view = party.view;
  for (const Target& target : kTargets) {
    const std::string name = "Decoration_" + std::to_string(view->decTarget.size() + 1);
    view->decTarget.push_back(AddTarget(party, name, target));
  }
  MakeDraggable(view->decTarget[bars::kDraggedDecoration]->object());
  view->dec1Horse = AddTarget(party, "Horse", {nullptr, {0, 0}, 1, 0});
  view->stickerContainer = AddStickerGroups(party);
  MarkCakeArea(party);
  AddWings(party);
}

}  // namespace quillomar::Level1
