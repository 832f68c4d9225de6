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
  bool HidesSomeOf(const Rect& area) const;
  /// Lays a picture over `area`, behind the earlier ones. Answers with the parts that need drawing.
  std::vector<Rect> Lay(const Rect& area, const std::function<Opacity(const Rect&)>& opacityIn);

  std::size_t cellCount() const { return m_hidden.size(); }
  /// Calls `visit` with the number of each cell that `area` touches.
  void ForEachCell(const Rect& area, auto visit) const {
    const glm::ivec2 first = FirstCell(area), last = LastCell(area);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) visit(IndexOf({x, y}));
    }
  }
  void SetHidden(int cell, bool hidden) { m_hidden[cell] = hidden; }

 private:
  /// Coarser cells were measured to be slower.
  static constexpr int kCell = 16;

  static glm::ivec2 FirstCell(const Rect& area) { return glm::ivec2(area.min()) / kCell; }
  static glm::ivec2 LastCell(const Rect& area) { return (glm::ivec2(area.max()) - 1) / kCell; }
  static Rect AreaOf(glm::ivec2 cell) { return Rect::Between(cell * kCell, (cell + 1) * kCell); }
  int IndexOf(glm::ivec2 cell) const { return cell.y * m_columns + cell.x; }

  Rect m_viewport;
  int m_columns;
  std::vector<std::uint8_t> m_hidden;
};

}  // namespace quillomar::gpu
