/*
 * Estimates coverage from a list of open points that shrinks as the brush passes. Reset loads the
 * points and RefreshBrush sizes the brush from the painter's pen. ClickDraw and Drawing then turn
 * screen points into local ones that end in Dab, which moves points between the open and the
 * covered list. RefreshBrush has to run again when the pen or the painter's scale changes.
 */
#include "tools/painting/paint_complete_checker.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/painting/canvas_units.h"
#include "tools/painting/stroke.h"

namespace quillomar {
namespace {

// A pen is faint at its rim, so only this share of its radius counts.
constexpr float kSolidShare = 0.75f;

}  // namespace

void PaintCompleteChecker::Started() {
  if (!painter) painter = object()->Get<RenderTexturePainter>();
  Reset();
}

// With 200 points loaded and 50 still open, this gives 1 - 50 / 200 = 0.75.
float PaintCompleteChecker::Progress() const {
  if (m_totalCount == 0) return 0;
  return 1 - static_cast<float>(m_checkPoints->size()) / static_cast<float>(m_totalCount);
}

void PaintCompleteChecker::SetBrushScale(float scale) {
  m_brushScale = scale;
  RefreshBrush();
}

void PaintCompleteChecker::Reset() {
  if (checkData) {
    m_totalCount = checkData->checkPoints.size();
    // Without a copy, the pointer shares ownership of `checkData` and keeps it alive while
    // pointing at its vector.
    m_checkPoints = canResetData
                        ? std::make_shared<std::vector<Vec2>>(checkData->checkPoints)
                        : std::shared_ptr<std::vector<Vec2>>(checkData, &checkData->checkPoints);
    m_removePoints.clear();
  }
  RefreshBrush();
}

void PaintCompleteChecker::RefreshBrush() {
  if (!painter || !painter->penTex) return;
  const Vec2 dab = painter->penTex->size() * (m_brushScale * painter->brushScale);
  // A pen of 64 pixels at scales 1 and 0.5 gives a dab of 32 pixels, so half of it is 32 / 200 =
  // 0.16 units.
  m_lerpSize = dab / (2 * kCanvasPixelsPerUnit);
}

void PaintCompleteChecker::ClickDraw(Vec2 screenPos, Ref<Camera> camera, bool isReverse) {
  Dab(ScreenToLocal(screenPos, camera), isReverse);
}

void PaintCompleteChecker::Drawing(Vec2 screenPos, Ref<Camera> camera, bool isReverse) {
  const Vec2 current = ScreenToLocal(screenPos, camera);
  // Until EndDraw is called, the next point is joined to the last one, even if the finger was
  // lifted in between.
  if (!std::exchange(m_isDown, true)) m_prevMousePosition = current;
  LerpDraw(current, std::exchange(m_prevMousePosition, current), isReverse);
}

void PaintCompleteChecker::LerpDraw(Vec2 current, Vec2 prev, bool isReverse) {
  for (const Vec2& center : stroke::DabCenters(prev, current, step())) Dab(center, isReverse);
}

void PaintCompleteChecker::Dab(Vec2 center, bool isReverse) {
  if (!m_checkPoints) return;
  std::vector<Vec2>& from = isReverse ? m_removePoints : *m_checkPoints;
  std::vector<Vec2>& to = isReverse ? *m_checkPoints : m_removePoints;
  const auto under = [center, radius = kSolidShare * step()](Vec2 point) {
    return glm::distance(point, center) < radius;
  };
  // Copying comes before erasing, or the points would be lost.
  std::ranges::copy_if(from, std::back_inserter(to), under);
  std::erase_if(from, under);
}

float PaintCompleteChecker::step() const { return std::min(m_lerpSize.x, m_lerpSize.y); }

Vec2 PaintCompleteChecker::ScreenToLocal(Vec2 screenPos, Ref<Camera> camera) const {
  // The painter uses PenPoint too, so both place the brush alike.
  return object()->InverseTransformPoint(PenPoint(screenPos, camera));
}

std::map<std::string, Rect> PaintCompleteChecker::GetGridsDic() const {
  std::map<std::string, Rect> cells;
  if (!checkData) return cells;
  for (const Vec2& point : checkData->checkPoints) {
    cells[fmt::format("{}+{}", point.x, point.y)] =
        Rect::Around(point, checkData->gridSize / kCanvasPixelsPerUnit);
  }
  return cells;
}

}  // namespace quillomar
