#pragma once

#include "level/cake_type.h"
#include "level/game_view_controller.h"
#include "scenes/cake/cake_design.h"
#include "tools/painting/scribble_check_data.h"

/// What the builders of the party table share.
namespace quillomar::Level1 {

/// The drawing order on the "Default" layer, from back to front.
enum PartyOrder {
  kShelfOrder = 20,
  kRainbowOrder,
  kStandOrder,
  kWingOrder,
  /// Each layer and each cream between them adds one, up to four.
  kLayerOrder,
  kFrostingOrder = kLayerOrder + 5,
  /// Each decoration adds its own, up to two.
  kDecorationOrder,
  kPhotoOrder = kDecorationOrder + 3,
  kForegroundOrder,
};

struct Party {
  Ref<GameViewController> view;
  const CakeType& type;
  const CakeDesign& design;
  /// In world units, and in canvas units.
  Ref<Object> room, icons;
  /// The decoration root, which carries the whole cake. It is in cake units, but its origin is the
  /// world's.
  Ref<Object> root;
  /// The cake's outline as coverage points, in cake units.
  ScribbleCheckDataPtr outline;

  /// A point of the cake, in the space of `root`.
  Vec3 OnCake(Vec2 point, float z = 0) const {
    return {point.x, point.y + design.worldY / design.scale, z};
  }
};

/// The stand, the shelf, the bare layers, the cream and the icons that put them together.
void AddPlating(const Party& party, Ref<Object> furniture);
void AddFrosting(const Party& party);
/// A spoon that is out of sight to the right of `rest`, with its origin in its bowl.
Ref<Object> AddSpoon(const Party& party, const std::string& name, int picture, Vec2 rest);
/// The decoration targets, the sticker groups and the wings.
void AddDecorations(const Party& party);
void AddEating(const Party& party);

}  // namespace quillomar::Level1
