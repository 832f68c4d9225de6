#pragma once

#include <map>

#include "tools/painting/render_texture_painter.h"
#include "tools/painting/scribble_check_data.h"

namespace quillomar {

/// Measures how much is painted without reading pixels back: it is given the same points as its
/// painter, and strikes off the check points that the brush passes over.
class PaintCompleteChecker : public Component {
 public:
  ScribbleCheckDataPtr checkData;
  /// Works on a copy of the points. Otherwise they are struck off `checkData` itself, and a Reset
  /// counts only what is left.
  bool canResetData = false;
  /// Whose pen gives the brush its size; the one on the same object when empty.
  Ref<RenderTexturePainter> painter;

  /// The share of the points that is covered; 0 when there are none.
  float Progress() const;
  /// A factor on the painter's brush.
  float BrushScale() const { return m_brushScale; }
  void SetBrushScale(float scale);

  /// Loads the points and refreshes the brush, as at the start.
  void Reset();
  void RefreshBrush();

  /// `isReverse` uncovers points again. An empty camera is the main one.
  void ClickDraw(Vec2 screenPos, Ref<Camera> camera = {}, bool isReverse = false);
  void Drawing(Vec2 screenPos, Ref<Camera> camera = {}, bool isReverse = false);
  void EndDraw() { m_isDown = false; }
  /// Between two local points.
  void LerpDraw(Vec2 current, Vec2 prev, bool isReverse = false);

  /// The grid cell around each point, under the key "x+y".
  std::map<std::string, Rect> GetGridsDic() const;

  void Started() override;

 private:
  Vec2 ScreenToLocal(Vec2 screenPos, Ref<Camera> camera) const;
  float step() const;
  void Dab(Vec2 center, bool isReverse);

  float m_brushScale = 1;
  bool m_isDown = false;
  Vec2 m_prevMousePosition{0, 0};
  /// Half a dab, in local units.
  Vec2 m_lerpSize{0, 0};
  std::size_t m_totalCount = 0;
  /// The points still open, which may be those of `checkData`; and the covered ones.
  std::shared_ptr<std::vector<Vec2>> m_checkPoints;
  std::vector<Vec2> m_removePoints;
};

}  // namespace quillomar
