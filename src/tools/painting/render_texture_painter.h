#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace quillomar {

enum class PaintType {
  /// Painting reveals the source picture.
  Scribble = 0,
  /// Lines in the pen's colour, or in a cycle of colours.
  DrawLine = 1,
  DrawColorfulLine = 2,
  /// The canvas is shown as it is.
  None = 100,
};

/// How a line painter's pen blends once erasing is switched off.
struct PenMatProperty {
  BlendFactor blendMode = BlendFactor::OneMinusSrcAlpha;
  float cutoff = 1;
};

/// A canvas for finger painting: a render texture, shown on a quad that is centred on the object at
/// 100 pixels to the local unit. Nothing is ever read back; PaintCompleteChecker measures coverage.
/// Before Init, whatever needs the canvas does nothing.
class RenderTexturePainter : public Component {
 public:
  /// The material properties that say how a pen or a canvas blends.
  static constexpr char Cutoff[] = "_Cutoff", BlendSrc[] = "_BlendSrc", BlendDst[] = "_BlendDst";

  /// Init takes the canvas size from the source picture, when there is one.
  bool useSourceTexSize = true;
  PaintType paintType = PaintType::Scribble;
  /// Strokes are solid shapes as wide as the pen, instead of rows of pen stamps.
  bool useVectorGraphic = true;
  TexturePtr penTex;
  Shader paintShader = Shader::Paint;
  Shader scribbleShader = Shader::Scribble;
  /// Of the next dab, and of a line painter's strokes.
  Color penColor{1, 0, 0, 1};
  /// Canvas pixels to a pen pixel. Without a pen, the radius of a solid stroke.
  float brushScale = 1;
  /// The gap between stamps, as a share of the pen's smaller side.
  float drawLerpDamp = 0.02f;

  /// The colour cycle: its colours, the one being approached, and how many pass in a second.
  std::vector<Color> paintColorful;
  int ColorfulIndex = 1;
  float colorChangeRate = 1;
  PenMatProperty drawLinePenMatProperty, drawColorfulLinePenMatProperty;

  bool isAutoInit = false;
  bool isAutoDestroy = true;
  /// Init fills the canvas with the source picture.
  bool isShowSource = false;

  const std::string& sortingLayerName() const { return m_SortingLayerName; }
  void SetSortingLayerName(std::string layer);
  int sortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order);
  /// In pixels. A size below 2 is ignored.
  int canvasWidth() const { return m_canvasWidth; }
  void SetCanvasWidth(int width);
  int canvasHeight() const { return m_canvasHeight; }
  void SetCanvasHeight(int height);
  Color canvasColor() const { return m_canvasColor; }
  void SetCanvasColor(Color color);
  float canvasAlpha() const { return m_canvasColor.a; }
  void SetCanvasAlpha(float alpha);
  TexturePtr sourceTexture() const { return m_sourceTex; }
  void SetSourceTexture(TexturePtr texture);
  TexturePtr maskTexture() const { return m_maskTex; }
  void SetMaskTexture(TexturePtr texture);
  bool isErase() const { return m_isEraser; }
  void SetIsErase(bool erase);

  bool isInited() const { return m_inited; }
  TexturePtr renderTexture() const { return m_rt; }
  MaterialPtr penMat() const { return m_penMat; }
  MaterialPtr canvasMat() const { return m_canvasMat; }

  void Init();
  /// Releases everything. Init may be called again.
  void Dispose();

  /// Stamps one dab, if the point is on the canvas. Whatever is left out is the painter's own, or
  /// the main camera. The dab's size comes from `brushScale` alone: `penScale` has no effect.
  void ClickDraw(Vec2 screenPos, Ref<Camera> camera = {}, TexturePtr pen = nullptr,
                 float penScale = 1, MaterialPtr drawMat = nullptr, TexturePtr rt = nullptr);
  /// Continues the stroke, in one draw call. The first call of a stroke draws nothing.
  void Drawing(Vec2 screenPos, Ref<Camera> camera = {}, bool drawOutside = false);
  void EndDraw() { m_isDrawing = false; }

  /// As it was at the start: opaque for an eraser, and else empty.
  void ResetCanvas();
  void ClearCanvas();
  /// With the source picture.
  void FillCanvas();
  /// As if all had been painted, or erased. Not for line painters.
  void ShowScribbleComplete();

  /// From the canvas's bottom left.
  Vec2 SpriteHitPoint2UV(Vec3 hitPoint) const;
  static bool Intersect(const Rect& a, const Rect& b);
  static MaterialPtr CreateMat(Shader shader, Color c, BlendFactor src, BlendFactor dst,
                               float alpha = 1, float cutoff = 0);
  void CreateQuad(MaterialPtr mat);

  void Started() override;
  void Destroyed() override;

 private:
  bool drawsLines() const;
  Vec2 canvasSize() const { return {m_canvasWidth, m_canvasHeight}; }
  Vec2 UVToPixel(Vec2 uv) const;
  bool Touches(const Rect& pixels);
  void CreateCanvasMat();
  void CreatePenMat();
  void AdvanceColorCycle();
  void DrawSolid(Vec2 from, Vec2 to, bool drawOutside);
  void DrawStamps(Vec2 from, Vec2 to, bool drawOutside);

  std::string m_SortingLayerName = "Default";
  int m_SortingOrder = 0;
  int m_canvasWidth = 512;
  int m_canvasHeight = 512;
  Color m_canvasColor{1, 1, 1, 0};
  TexturePtr m_sourceTex, m_maskTex, m_rt;
  MaterialPtr m_penMat, m_canvasMat;
  bool m_isEraser = false;
  bool m_inited = false;
  bool m_isDrawing = false;
  Vec2 m_prevMousePosition{0, 0};
  /// The canvas in pixels, as of the last bounds test.
  Rect m_uv{0, 0, 1, 1};
  float m_colorfulTime = 0;
};

}  // namespace quillomar
