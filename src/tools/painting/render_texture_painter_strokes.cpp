// Dabs and strokes. Points here are canvas pixels from the top left, y down.

#include <algorithm>

#include "engine/core/clock.h"
#include "tools/painting/canvas_units.h"
#include "tools/painting/render_texture_painter.h"
#include "tools/painting/stroke.h"

namespace quillomar {
namespace {

// Pixels count down and UVs up, so this is the pen the right way up.
constexpr Rect kUprightPen{0, 1, 1, -1};

}  // namespace

Vec2 RenderTexturePainter::SpriteHitPoint2UV(Vec3 hitPoint) const {
  // On a canvas of 512 by 512, a point 1.28 units right of the centre is 128 pixels off it, so x
  // is (128 + 256) / 512 = 0.75. Points off the canvas give values below 0 or above 1.
  const Vec2 fromCenter = Vec2(object()->InverseTransformPoint(hitPoint)) * kCanvasPixelsPerUnit;
  return (fromCenter + canvasSize() / 2.f) / canvasSize();
}

// Flips y, as UVs start at the bottom: (0.75, 0.25) on a canvas of 512 by 512 is pixel (384, 384).
Vec2 RenderTexturePainter::UVToPixel(Vec2 uv) const { return Vec2(uv.x, 1 - uv.y) * canvasSize(); }

bool RenderTexturePainter::Intersect(const Rect& a, const Rect& b) {
  return a.max().x > b.x && a.x < b.max().x && a.y < b.max().y && a.max().y > b.y;
}

bool RenderTexturePainter::Touches(const Rect& pixels) {
  m_uv = Rect::Between({0, 0}, canvasSize());
  return Intersect(pixels, m_uv);
}

void RenderTexturePainter::ClickDraw(Vec2 screenPos, Ref<Camera> camera, TexturePtr pen, float,
                                     MaterialPtr drawMat, TexturePtr rt) {
  if (!pen) pen = penTex;
  if (!m_inited || !pen) return;
  const Vec2 uv = SpriteHitPoint2UV(PenPoint(screenPos, camera));
  const Rect dab = Rect::Around(UVToPixel(uv), pen->size() * brushScale);
  if (!Rect{0, 0, 1, 1}.Contains(uv) || !Touches(dab)) return;

  m_penMat->SetColor("_Color", penColor);
  // A target of another size stands for the whole canvas all the same.
  Texture& target = rt ? *rt : *m_rt;
  // For a target of 256 by 256 and a canvas of 512 by 512 this is 0.5, so a dab from 100 to 164
  // lands on 50 to 82.
  const Vec2 fit = target.size() / canvasSize();
  Mesh mesh;
  mesh.AddQuad(Rect::Between(dab.min() * fit, dab.max() * fit), kUprightPen);
  PaintInto(target, mesh, pen.get(), drawMat ? *drawMat : *m_penMat);
}

void RenderTexturePainter::Drawing(Vec2 screenPos, Ref<Camera> camera, bool drawOutside) {
  if (!m_inited) return;
  const Vec2 current = UVToPixel(SpriteHitPoint2UV(PenPoint(screenPos, camera)));
  // The first point of a stroke becomes its own predecessor, so the equality test below ends the
  // call without drawing.
  if (!std::exchange(m_isDrawing, true)) m_prevMousePosition = current;
  // Runs before that test, so the colours go on changing while the finger rests.
  if (paintType == PaintType::DrawColorfulLine) AdvanceColorCycle();
  if (drawsLines()) m_penMat->SetColor("_Color", penColor);

  const Vec2 previous = std::exchange(m_prevMousePosition, current);
  if (previous == current) return;
  if (useVectorGraphic) {
    DrawSolid(previous, current, drawOutside);
  } else {
    DrawStamps(previous, current, drawOutside);
  }
}

void RenderTexturePainter::AdvanceColorCycle() {
  const int count = static_cast<int>(paintColorful.size());
  if (count == 0) return;
  if (ColorfulIndex < 0 || ColorfulIndex >= count) ColorfulIndex = 0;
  const float step = clock::deltaTime() * colorChangeRate;
  // Each call closes a part of the gap that is left, so the change slows down near the target. At
  // 0.02 seconds a frame and a rate of 2 that part is 0.04, and the next colour's turn comes after
  // about 25 calls.
  penColor = Lerp(penColor, paintColorful[ColorfulIndex], std::clamp(step, 0.f, 1.f));
  m_colorfulTime += step;
  if (m_colorfulTime <= 1) return;
  m_colorfulTime = 0;
  ColorfulIndex = (ColorfulIndex + 1) % count;
}

void RenderTexturePainter::DrawSolid(Vec2 from, Vec2 to, bool drawOutside) {
  // A pen 64 pixels wide at scale 0.5 gives a radius of 16; its height does not count.
  const float radius = penTex ? brushScale * penTex->size().x / 2 : brushScale;
  if (!drawOutside && !Touches(Rect::Around(to, Vec2(2 * radius)))) return;
  PaintInto(*m_rt, stroke::Capsule(from, to, radius), nullptr, *m_penMat);
}

void RenderTexturePainter::DrawStamps(Vec2 from, Vec2 to, bool drawOutside) {
  if (!penTex || brushScale <= 0) return;
  const Vec2 size = penTex->size() * brushScale;
  // With no gap asked for, a stamp on every pixel is as close as they can usefully lie.
  const float step = drawLerpDamp > 0 ? std::min(size.x, size.y) * drawLerpDamp : 1;
  Mesh mesh;
  // A pen of 100 by 50 at scale 1 and a share of 0.02 gives a step of 50 * 0.02 = 1 pixel. Each
  // stamp is tested by itself, so a segment may be drawn in part.
  for (const Vec2& center : stroke::DabCenters(from, to, step)) {
    const Rect dab = Rect::Around(center, size);
    if (drawOutside || Touches(dab)) mesh.AddQuad(dab, kUprightPen);
  }
  if (!mesh.indices.empty()) PaintInto(*m_rt, mesh, penTex.get(), *m_penMat);
}

}  // namespace quillomar
