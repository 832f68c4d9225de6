#pragma once

#include <functional>
#include <vector>

#include "engine/render/gpu/silhouette.h"

namespace quillomar::gpu {

/// Which cells of a viewport are hidden by the solid things laid so far, from front to back.
/// Without a graphics card a frame costs what it fills, and this saves most of what lies behind.
class Cover {
 public:
  /// All rectangles are in whole pixels of the target.
  explicit Cover(const Rect& viewport);

  /// `area` lies within the viewport, here and below.
  bool Hides(const Rect& area) const;
  /// Lays a picture over `area`, behind the earlier ones. Answers with the parts that need drawing.
  std::vector<Rect> Lay(const Rect& area, const std::function<Opacity(const Rect&)>& opacityIn);

 private:
  int IndexOf(glm::ivec2 cell) const { return cell.y * m_columns + cell.x; }

  Rect m_viewport;
  int m_columns;
  std::vector<bool> m_hidden;
};

}  // namespace quillomar::gpu
