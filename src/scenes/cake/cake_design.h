#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quillomar::Level1 {

/// One layer of a cake.
struct Tier {
  /// As a share of the widest tier, which is kTierWidth across.
  float width;
  /// The y of the middle of its underside.
  float base;
  float height;

  float top() const { return base + height; }
};

constexpr float kTierWidth = 3;

/// How a cake stands on the table. Its measures are cake units: hundreds of pixels of its frosting
/// canvas, from the canvas's middle.
struct CakeDesign {
  /// That of its CakeType.
  std::string_view name;
  /// World units to a cake unit, and the world y of its middle.
  float scale, worldY;
  /// From the bottom up.
  std::vector<Tier> tiers;
  /// Resources. The layers' pictures end in the number of their colour.
  const char* sponges;
  const char* stand;
  float standY;
  /// One of its frostings, which all have the cake's outline.
  const char* outline;
  /// Where the right wing grows, and by how many degrees it is raised.
  Vec2 wingRoot;
  float wingAngle;
  /// The widest wings just fit between the bar and the edge of the narrowest stage.
  float wingScale;
  /// Where the new stickers of each group appear, clear of the face.
  std::vector<Vec2> stickerSpots;
};

const CakeDesign& DesignOf(std::string_view cakeType);

}  // namespace quillomar::Level1
