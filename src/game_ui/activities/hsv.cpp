/*
 * Converts a colour to hue, saturation and value; rgb2hsv reorders and rescales what
 * RGBConvertToHSV returns.
 */
#include "game_ui/activities/hsv.h"

namespace quillomar {

HSV rgb2hsv(Rgba8 color) {
  const Vec3 converted = RGBConvertToHSV(color);
  return {converted.x, converted.z, converted.y / 255};
}

Vec3 RGBConvertToHSV(Rgba8 color) {
  const float r = color[0], g = color[1], b = color[2];
  const float largest = std::max({r, g, b});
  const float spread = largest - std::min({r, g, b});
  // Greys and black leave here, which keeps both divisions below from dividing by zero.
  if (spread == 0) return {0, largest, 0};

  // Sixths of the colour circle, counted from red: pure blue gives 4 + 0 / 255 = 4, which is 240
  // degrees. A negative result, between red and magenta, is wrapped round.
  float sixths = (g - b) / spread;
  if (g == largest) sixths = 2 + (b - r) / spread;
  if (b == largest) sixths = 4 + (r - g) / spread;
  return {WrapDegrees(60 * sixths), largest, spread / largest};
}

}  // namespace quillomar
