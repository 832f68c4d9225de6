/*
 * Looks up the cake whose name is stored in the preferences, in a fixed table that the rest of the
 * level reads its sizes, heights and music from.
 */
#include "level/cake_type.h"

#include <algorithm>

#include "engine/io/prefs.h"

namespace quillomar::Level1 {
namespace {

// clang-format off
constexpr std::array<CakeType, 4> kCakeTypes{{
    {"horse_1", 1, false, 1,    0,     246, -0.16f, "Vo/music_cake1", -1.5f,  {259},           {}},
    {"horse_2", 2, false, 0.9f, 0,     348, 0.23f,  "Vo/music_cake2", -1.4f,  {249, 246},      {0, 0}},
    {"horse_3", 3, false, 1,    0.27f, 457, 1.01f,  "Vo/music_cake3", -1.4f,  {263, 257, 241}, {0.3f, 0.5f}},
    {"horse_4", 1, true,  1,    0,     246, -0.16f, "Vo/music_fat",   -1.05f, {259},           {}},
}};
// clang-format on

}  // namespace

const CakeType& ChosenCakeType() {
  const std::string name = prefs::GetString("ChooseType");
  // A name that matches no row gives the first one, horse_1. The reference points into static
  // data, so callers may keep it.
  const auto found = std::ranges::find(kCakeTypes, name, &CakeType::name);
  return found == kCakeTypes.end() ? kCakeTypes.front() : *found;
}

}  // namespace quillomar::Level1
