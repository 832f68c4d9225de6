#pragma once

#include <cstdint>
#include <string_view>

namespace quillomar {

/// A set of layers, one bit for each. Cameras and collider queries take one.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The number of a layer, given out when its name is first seen. "Default" is 0.
int LayerNamed(std::string_view name);
inline LayerMask MaskOf(std::string_view name) { return LayerMask{1} << LayerNamed(name); }
constexpr bool InMask(int layer, LayerMask mask) { return (mask >> layer & 1) != 0; }

}  // namespace quillomar
