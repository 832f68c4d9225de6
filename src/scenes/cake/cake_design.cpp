/*
 * Holds the measures and picture names of the four cakes in one table and looks them up by name.
 */
#include "scenes/cake/cake_design.h"

#include <algorithm>

namespace quillomar::Level1 {

// A cake's y becomes a world y as worldY + scale * y: the stand of horse_2 is at 0.1 + 1.15 *
// -1.34 = -1.441.
const CakeDesign& DesignOf(std::string_view cakeType) {
  // Static, so the table is built at the first call and the returned reference stays valid for
  // holders such as Party. Each tier's base is the top of the one below: for horse_3, -1.885 + 1.4
  // = -0.485, and -0.485 + 1.28 = 0.795.
  static const std::vector<CakeDesign> designs{
      {.name = "horse_1",
       .scale = 1.15f,
       .worldY = -0.3f,
       .tiers = {{1, -0.83f, 1.64f}},
       .sponges = "cake/round_",
       .stand = "cake/stand_1",
       .standY = -0.83f,
       .outline = "cake_1/cake_1.png",
       .wingRoot = {1.13f, 0.42f},
       .wingAngle = 29,
       .wingScale = 0.6f,
       .stickerSpots = {{-1.15f, 0.35f}}},
      {.name = "horse_2",
       .scale = 1.15f,
       .worldY = 0.1f,
       .tiers = {{1, -1.34f, 1.2f}, {0.8f, -0.14f, 1.52f}},
       .sponges = "cake/round_",
       .stand = "cake/stand_3",
       .standY = -1.34f,
       .outline = "cake_3/frosting_1.png",
       .wingRoot = {0.95f, -0.05f},
       .wingAngle = 20,
       .wingScale = 0.66f,
       .stickerSpots = {{0, -0.98f}}},
      {.name = "horse_3",
       .scale = 1.08f,
       .worldY = 0.35f,
       .tiers = {{1, -1.885f, 1.4f}, {0.8f, -0.485f, 1.28f}, {0.62f, 0.795f, 1.18f}},
       .sponges = "cake/round_",
       .stand = "cake/stand_4",
       .standY = -1.885f,
       .outline = "cake_4/frosting_1.png",
       .wingRoot = {0.85f, 0.2f},
       .wingAngle = 27,
       .wingScale = 0.8f,
       .stickerSpots = {{0, 2.3f}, {0, 1.1f}, {0, -0.2f}, {0, -1.5f}}},
      {.name = "horse_4",
       .scale = 1.25f,
       .worldY = -0.3f,
       .tiers = {{1.02f, -0.84f, 1.68f}},
       .sponges = "cake/chubby_",
       .stand = "cake/stand_2",
       .standY = -0.78f,
       .outline = "cake_2/cake_1.png",
       .wingRoot = {1.2f, 0},
       .wingAngle = 22,
       .wingScale = 0.6f,
       .stickerSpots = {{0, -1.1f}, {0.95f, 0.55f}}},
  };
  // cakeType has to be one of the names in the table.
  return *std::ranges::find(designs, cakeType, &CakeDesign::name);
}

}  // namespace quillomar::Level1
