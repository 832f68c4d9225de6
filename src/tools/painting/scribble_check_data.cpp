/*
 * Lays a grid over the canvas, looks up the picture's alpha at the middle of each cell, and turns
 * the middles it keeps into local points.
 */
#include "tools/painting/scribble_check_data.h"

#include <stdexcept>

#include "tools/painting/canvas_units.h"

namespace quillomar {

ScribbleCheckDataPtr ScribbleCheckData::FromAlpha(const Pixels& picture, Vec2 gridSize,
                                                  Vec2 canvasSize) {
  // Without a spacing above 0, the loops below would never end.
  if (gridSize.x <= 0 || gridSize.y <= 0) throw std::invalid_argument("the grid has no spacing");
  const Vec2 pictureSize(picture.width, picture.height);
  if (canvasSize == Vec2(0)) canvasSize = pictureSize;

  const auto data = std::make_shared<ScribbleCheckData>();
  data->canvasWidth = static_cast<int>(canvasSize.x);
  data->canvasHeight = static_cast<int>(canvasSize.y);
  data->gridSize = gridSize;
  for (float y = gridSize.y / 2; y < canvasSize.y; y += gridSize.y) {
    // With a canvas 100 pixels wide and a grid of 20, x runs through 10, 30, 50, 70 and 90, and 10
    // becomes (10 - 50) / 100 = -0.4.
    for (float x = gridSize.x / 2; x < canvasSize.x; x += gridSize.x) {
      const glm::ivec2 pixel = Vec2(x, y) * pictureSize / canvasSize;
      if (picture.At(pixel.x, pixel.y).a < 0.5f) continue;
      data->checkPoints.push_back((Vec2(x, y) - canvasSize / 2.f) / kCanvasPixelsPerUnit);
    }
  }
  return data;
}

}  // namespace quillomar
