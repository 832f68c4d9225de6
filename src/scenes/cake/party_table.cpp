#include "scenes/cake/party_table.h"

#include "engine/core/log.h"
#include "engine/io/streaming.h"
#include "scenes/cake/party.h"
#include "scenes/common/props.h"

namespace quillomar::Level1 {
namespace {

/// The level moves the cake and its stand 0.3 aside when the bars open. They ride on a rail of this
/// scale, which makes that enough to centre them in what the bar leaves of the stage.
constexpr float kRailScale = 2.5f;
/// In pixels of the frosting canvas.
constexpr Vec2 kCoverageGrid{12, 12};

/// Without its picture the cake counts as filling the canvas, and can still be frosted and eaten.
TexturePtr LoadOutline(const CakeDesign& design) {
  FileRequest request(StreamingAssetsFolder() + "/" + design.outline);
  if (const TexturePtr texture = request.texture()) return texture;
  log::Error(request.error());
  return Texture::FromPixels(Pixels::Filled(1, 1, kWhite));
}

Ref<Object> AddRider(Ref<Object> rail, std::string name, float worldScale) {
  const Ref<Object> rider = AddGroup(rail, std::move(name));
  rider->localScale = Vec3(worldScale / kRailScale);
  return rider;
}

}  // namespace

void AddPartyTable(Ref<Object> canvas, Ref<GameViewController> view) {
  const CakeType& type = ChosenCakeType();
  const CakeDesign& design = DesignOf(type.name);
  const TexturePtr outline = view->paintSouceTex[type.layers - 1] = LoadOutline(design);

  const Ref<Object> room = AddGroup(view->object(), "PartyTable");
  const Ref<Object> rail = AddGroup(room, "Rail");
  rail->localScale = Vec3(kRailScale);
  const Party party{view,
                    type,
                    design,
                    room,
                    AddStretched(canvas, "PartyIcons"),
                    AddRider(rail, "DecoratedCake", design.scale),
                    ScribbleCheckData::FromAlpha(outline->ReadPixels(), kCoverageGrid,
                                                 Vec2(kFrostingWidth, type.frostingHeight))};

  AddPlating(party, AddRider(rail, "Furniture", 1));
  AddFrosting(party);
  AddDecorations(party);
  AddEating(party);
}

}  // namespace quillomar::Level1
