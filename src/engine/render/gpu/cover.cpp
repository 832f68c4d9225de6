/*
 * Tracks which cells of a pixel grid are hidden, and cuts a picture into the rectangles that still
 * need drawing. Lay has to be called from front to back, since each solid picture hides cells from
 * those laid after it.
 */
#include "engine/render/gpu/cover.h"

#include <algorithm>
#include <utility>

namespace quillomar::gpu {
namespace {

/// Makes a part taller instead, if `run` lies exactly on top of one.
void AddRun(std::vector<Rect>& parts, const Rect& run) {
  if (run.empty()) return;
  const auto below = std::ranges::find_if(parts, [&](const Rect& part) {
    return part.x == run.x && part.width == run.width && part.max().y == run.y;
  });
  if (below == parts.end()) return parts.push_back(run);
  below->height += run.height;
}

}  // namespace

// IndexOf needs m_columns, so that is set before m_hidden. A viewport of 100 by 40 at the origin
// ends in cell (6, 2), which makes 7 columns and 21 cells.
Cover::Cover(const Rect& viewport)
    : m_viewport(viewport),
      m_columns(LastCell(viewport).x + 1),
      m_hidden(IndexOf(LastCell(viewport)) + 1) {}

bool Cover::Hides(const Rect& area) const {
  std::uint8_t all = true;
  ForEachCell(area, [&](int cell) { all &= m_hidden[cell]; });
  return all;
}

bool Cover::HidesSomeOf(const Rect& area) const {
  std::uint8_t some = false;
  ForEachCell(area, [&](int cell) { some |= m_hidden[cell]; });
  return some;
}

std::vector<Rect> Cover::Lay(const Rect& area,
                             const std::function<Opacity(const Rect&)>& opacityIn) {
  std::vector<Rect> parts;
  const glm::ivec2 first = FirstCell(area), last = LastCell(area);
  for (glm::ivec2 cell = first; cell.y <= last.y; ++cell.y) {
    Rect run;
    for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
      if (m_hidden[IndexOf(cell)]) {
        AddRun(parts, std::exchange(run, {}));
        continue;
      }
      const Rect whole = AreaOf(cell).Intersection(m_viewport), part = whole.Intersection(area);
      const Opacity opacity = opacityIn(part);
      // Only a cell that is covered in full may hide what lies behind. A solid area from x = 8 to
      // 40 hides the column from 16 to 32, but not the cells it half fills, unless the viewport
      // ends there. Clipping to the viewport lets cut-off border cells count.
      if (opacity == Opacity::Solid && part == whole) m_hidden[IndexOf(cell)] = true;
      if (opacity == Opacity::Clear) {
        AddRun(parts, std::exchange(run, {}));
      } else {
        run = run.empty() ? part : Rect::Between(run.min(), part.max());
      }
    }
    AddRun(parts, run);
  }
  return parts;
}

}  // namespace quillomar::gpu
