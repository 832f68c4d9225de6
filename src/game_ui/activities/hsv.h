#pragma once

#include "engine/render/rgba8.h"

namespace quillomar {

/// The hue is in degrees.
struct HSV {
  float h = 0, s = 0, v = 0;
};

/// Saturation and value from 0 to 1. Black and the greys have hue and saturation 0.
HSV rgb2hsv(Rgba8 color);
/// The same as hue, value from 0 to 255, and saturation, in that order.
Vec3 RGBConvertToHSV(Rgba8 color);

}  // namespace quillomar
