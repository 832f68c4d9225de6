#include <algorithm>
#include <cmath>

#include "engine/io/resources.h"
#include "game_ui/display/display_sprite_frames.h"
#include "level/habits.h"
#include "scenes/cake/party.h"
#include "scenes/common/props.h"
#include "scenes/common/tool_icons.h"
#include "tools/painting/scribble_tool.h"

namespace quillomar::Level1 {
namespace {

/// The height of the side of a sponge in its picture.
constexpr float kSpongeHeight = 1.5f;
constexpr float kReach = 0.6f;
/// The level lines the layers up to the right of the middle; this brings them back to it.
constexpr float kShelfShift = -72;
constexpr Vec2 kSpoonRest{130, -335};

/// A sponge is a little lower than its tier, so that the frosting hides all of it.
Vec3 SpongeScale(const Tier& tier) {
  return {tier.width, (tier.height - 0.06f) / kSpongeHeight, 1};
}

Ref<SpriteRenderer> AddPiece(Ref<Object> parent, std::string name, const std::string& picture,
                             int order, Vec3 position) {
  const Ref<SpriteRenderer> piece = AddSprite(parent, std::move(name), picture, position);
  piece->sortingOrder = order;
  return piece;
}

/// Its tool enables it while it is dragged.
Ref<Collider> AddTarget(ObjectOf object, Vec2 size, Vec2 offset = {}) {
  const Ref<Collider> target = object->Add<BoxCollider>(size);
  target->offset = offset;
  target->SetEnabled(false);
  return target;
}

void AddFurniture(const Party& party, Ref<Object> furniture) {
  const CakeDesign& design = party.design;
  const auto view = party.view;
  const Ref<SpriteRenderer> shelf =
      AddPiece(furniture, "Shelf", "cake/shelf", kShelfOrder, {0, 2.2f, 0});
  shelf->color.a = 0;
  view->shlf = shelf->object();

  // The level sets the stand's local y, so its holder makes up the rest.
  const float plateY = design.worldY + design.standY * design.scale;
  const Ref<Object> holder = AddGroup(furniture, "StandHolder", {0, plateY - party.type.tableY, 0});
  const Ref<SpriteRenderer> stand = AddPiece(holder, "Stand", "", kStandOrder, {7, 0, 0});
  stand->sprite = resources::LoadSprite(design.stand, {0.5f, 140.f / 190});
  stand->object()->localScale = Vec3(design.scale);
  view->table = view->tableFat = stand->object();

  view->bowlTarget = AddGroup(party.room, "CreamCorner", {0.35f, -3.45f, 0});
  view->creamBowl =
      AddPiece(view->bowlTarget, "CreamBowl", "cake/cream_bowl", kForegroundOrder, {-5, 0, 0})
          ->object();
}

/// The layer's place on the cake, unseen until its icon gets there.
Ref<Collider> AddPlace(const Party& party, int index, const std::vector<SpritePtr>& sponges) {
  const Tier& tier = party.design.tiers[index];
  const float middle = tier.base + tier.height / 2;
  const auto place = AddPiece(party.view->cake, "Layer_" + std::to_string(index + 1), "",
                              kLayerOrder + 2 * index, {0, middle, 0});
  place->color.a = 0;
  place->object()->Add<DisplaySpriteFrames>(sponges);
  const Vec3 scale = place->object()->localScale = SpongeScale(tier);

  // Anywhere from the stand up to the place will do, short of the shelf.
  const float bottom = party.design.standY - 0.3f;
  const float top = std::min(tier.top(), (1.7f - party.design.worldY) / party.design.scale);
  return AddTarget(place, Vec2(kTierWidth, top - bottom) / Vec2(scale),
                   {0, ((top + bottom) / 2 - middle) / scale.y});
}

/// The layer as it waits on the shelf, with its plate.
void AddLayerIcon(const Party& party, int index, const std::vector<SpritePtr>& sponges,
                  Ref<Collider> place) {
  const auto view = party.view;
  const std::string number = std::to_string(index + 1);
  const Tier& tier = party.design.tiers[index];
  const float plateY = party.type.plateY[index];
  AddOrnament(view->plateOnTable, "Plate_" + number, "cake/plate", {kOffStage, plateY});

  // Small layers shrink less, to stay easy to pick up.
  const Vec3 scale = SpongeScale(tier) * (0.44f / std::sqrt(tier.width));
  const Ref<Object> icon =
      AddImage(view->cakeOnTable, "BakedLayer_" + number, party.design.sponges + std::string("0"),
               {kOffStage, plateY + 50 * kSpongeHeight * scale.y + 3})
          ->object();
  icon->localScale = scale;
  icon->Add<DisplaySpriteFrames>(sponges);
  const Ref<UIDrag> drag = AddHomingDrag(icon, party.icons, kReach);
  drag->dragChangeScale = 1.6f;
  drag->SetEnabled(index == 0);

  const Ref<CollisionTriggerTool> tool = AddTrigger(icon, {place});
  tool->sendHoverEvtOnce = true;
  tool->onHoverCollisionsEvt.Bind([=] { view->PutCakeOnPlate(tool); });
}

/// The cream on top of a tier. A cake without a tier above that one never shows it.
Ref<Object> AddCream(const Party& party, int index) {
  const auto& tiers = party.design.tiers;
  const Tier& tier = tiers[std::min<std::size_t>(index, tiers.size() - 1)];
  const Ref<Object> cream = AddGroup(party.root, "Cream_" + std::to_string(index + 1));
  // The level puts the cream itself at a world y of its own.
  const Vec3 top = party.OnCake({0, tier.top() - party.type.creamY[index] / party.design.scale});
  const int order = kLayerOrder + 2 * index + 1;

  const auto blob = AddPiece(cream, "Blob", "cake/cream_blob", order, top + Vec3(0, 0.24f, -0.1f));
  blob->object()->SetActive(false);
  const auto smoothed = AddPiece(cream, "Smoothed", "cake/cream_spread", order,
                                 top - Vec3(0, 0.03f + 0.1f * tier.width, 0));
  smoothed->object()->localScale = Vec3(tier.width);
  smoothed->color.a = 0;
  AddTarget(smoothed, {kTierWidth, 2});
  return cream;
}

Ref<Object> AddCreamSpoon(const Party& party, int number, Ref<Collider> bowl, Ref<Object> cream) {
  const auto view = party.view;
  const Ref<Object> spoon =
      AddSpoon(party, "CreamSpoon_" + std::to_string(number), number, kSpoonRest);
  const Ref<Object> blob = AddOrnament(spoon, "Blob", "cake/cream_blob")->object();
  blob->AnchorAt(spoon->pivot, {0, 18});
  blob->localScale = Vec3(0.65f);
  blob->SetActive(false);

  const Ref<CollisionTriggerTool> dip = AddTrigger(spoon, {bowl});
  dip->sendHoverEvtOnce = true;
  dip->onHoverCollisionsEvt.Bind([=] { view->putCream(dip); });

  const Ref<CollisionTriggerTool> smear = AddTrigger(spoon, {cream->GetInChildren<Collider>()});
  smear->onStayInCollisionsEvt.Bind([=] { view->SmearIceCream(smear); });
  smear->SetEnabled(false);
  return spoon;
}

}  // namespace

Ref<Object> AddSpoon(const Party& party, const std::string& name, int picture, Vec2 rest) {
  const Ref<Object> holder = AddGroup(party.icons, name + "Rest", {rest, 0});
  const Ref<Object> spoon =
      AddImage(holder, name, "cake/spoon_" + std::to_string(picture), {kOffStage, 0})->object();
  spoon->pivot = {0.24f, 0.69f};
  AddHomingDrag(spoon, party.icons, kReach);
  // A pen that could be picked up would paint before any pattern is chosen.
  const Ref<ScribbleTool> pen = spoon->Add<ScribbleTool>();
  pen->SetEnabled(false);
  return spoon;
}

void AddPlating(const Party& party, Ref<Object> furniture) {
  const auto view = party.view;
  AddFurniture(party, furniture);

  // The level scales and lifts the bare cake, so its holder undoes both.
  const float undo = 1 / party.type.scale;
  const Ref<Object> holder =
      AddGroup(party.root, "CakeHolder", party.OnCake({0, -party.type.y * undo}));
  holder->localScale = Vec3(undo);
  view->cake = AddGroup(holder, "BareCake");
  view->plateOnTable = AddGroup(party.icons, "Plates", {kShelfShift, 0, 0});
  view->cakeOnTable = AddGroup(party.icons, "BakedLayers", {kShelfShift, 0, 0});
  const std::vector<SpritePtr> sponges = LoadNumbered(party.design.sponges, 0, kColourCount);
  for (int i = 0; i < party.type.layers; ++i) {
    AddLayerIcon(party, i, sponges, AddPlace(party, i, sponges));
  }

  view->IceCream = AddCream(party, 0);
  view->IceCream1 = AddCream(party, 1);
  const Ref<Collider> bowl = AddTarget(view->creamBowl, {1.8f, 1.8f});
  view->spoon = AddCreamSpoon(party, 1, bowl, view->IceCream)->Get<ScribbleTool>();
  view->spoon2 = AddCreamSpoon(party, 2, bowl, view->IceCream1);
}

}  // namespace quillomar::Level1
