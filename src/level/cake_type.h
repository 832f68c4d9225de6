#pragma once

#include <array>
#include <string_view>

namespace quillomar::Level1 {

/// One of the cakes on the map. Every y is local, except those of the creams.
struct CakeType {
  std::string_view name;
  int layers;
  bool fat;
  /// Of the bare cake.
  float scale, y;
  /// Of the frosting canvas, whose size is in pixels.
  int frostingHeight;
  float frostingY;
  const char* music;
  float tableY;
  std::array<float, 3> plateY;
  std::array<float, 2> creamY;
};

constexpr int kFrostingWidth = 313;
/// The colours that a layer can be given count from 1, for 0 is the plain batter.
constexpr int kColourCount = 5;

/// Whatever is stored, there is a cake to make.
const CakeType& ChosenCakeType();

}  // namespace quillomar::Level1
