#pragma once

#include <memory>
#include <vector>

#include "engine/render/pixels.h"

namespace quillomar {

struct ScribbleCheckData;
using ScribbleCheckDataPtr = std::shared_ptr<ScribbleCheckData>;

/// A grid of points over the paintable part of a picture.
struct ScribbleCheckData {
  /// In canvas pixels, 100 to the local unit.
  int canvasWidth = 0;
  int canvasHeight = 0;
  Vec2 gridSize{0, 0};
  /// In local units from the middle of the canvas.
  std::vector<Vec2> checkPoints;

  /// Keeps the middle of each grid cell where the picture is at least half opaque.
  /// The picture is stretched over `canvasSize`, or is itself the canvas when that is left out.
  static ScribbleCheckDataPtr FromAlpha(const Pixels& picture, Vec2 gridSize, Vec2 canvasSize = {});
};

}  // namespace quillomar
