/*
 * Builds the canvas texture, its quad and the two materials, and passes later changes on to them.
 * What the setters receive before Init is only stored, and Init reads it; afterwards they also
 * write to the live objects. The pen material decides how strokes enter the texture, and the
 * canvas material how the texture is shown. Dispose drops these objects but keeps the settings, so
 * a new Init starts from them.
 */
#include "tools/painting/render_texture_painter.h"

#include "engine/render/mesh_renderer.h"
#include "tools/painting/canvas_units.h"

namespace quillomar {
namespace {

constexpr int kSmallestSide = 2;
constexpr float kCanvasCutoff = 0.02f;
constexpr float kPenCutoff = 0.01f;

void SetBlend(Material& material, BlendFactor src, BlendFactor dst) {
  material.SetFloat(RenderTexturePainter::BlendSrc, static_cast<float>(src));
  material.SetFloat(RenderTexturePainter::BlendDst, static_cast<float>(dst));
}

}  // namespace

using enum BlendFactor;

void RenderTexturePainter::Started() {
  if (isAutoInit) Init();
}

void RenderTexturePainter::Destroyed() {
  if (isAutoDestroy) Dispose();
}

// Does nothing on a canvas that is already set up, so what is painted survives repeated calls. The
// quad needs the canvas material, and that material needs the render texture, hence the order.
void RenderTexturePainter::Init() {
  if (std::exchange(m_inited, true)) return;
  if (useSourceTexSize && m_sourceTex) {
    m_canvasWidth = m_sourceTex->width();
    m_canvasHeight = m_sourceTex->height();
  }
  m_rt = Texture::CreateTarget(m_canvasWidth, m_canvasHeight);
  CreateCanvasMat();
  CreateQuad(m_canvasMat);
  CreatePenMat();
  if (isShowSource) {
    FillCanvas();
  } else {
    ResetCanvas();
  }
}

void RenderTexturePainter::Dispose() {
  m_inited = m_isDrawing = false;
  if (m_rt) m_rt->Destroy();
  m_rt = nullptr;
  m_canvasMat = m_penMat = nullptr;
  DestroyNow(object()->Get<MeshRenderer>());
}

MaterialPtr RenderTexturePainter::CreateMat(Shader shader, Color c, BlendFactor src,
                                            BlendFactor dst, float alpha, float cutoff) {
  const MaterialPtr material = Material::Create(shader);
  SetBlend(*material, src, dst);
  material->SetColor("_Color", c);
  material->SetFloat(Cutoff, cutoff);
  material->SetFloat("_Alpha", alpha);
  return material;
}

void RenderTexturePainter::CreateQuad(MaterialPtr mat) {
  const Ref<MeshRenderer> quad = object()->GetOrAdd<MeshRenderer>();
  quad->mesh = std::make_shared<Mesh>();
  // A canvas of 512 by 256 pixels becomes a quad of 5.12 by 2.56 units.
  quad->mesh->AddQuad(Rect::Around({0, 0}, canvasSize() / kCanvasPixelsPerUnit));
  quad->material = std::move(mat);
  quad->sortingLayer = m_SortingLayerName;
  quad->sortingOrder = m_SortingOrder;
}

void RenderTexturePainter::CreateCanvasMat() {
  if (drawsLines()) {
    m_canvasColor = kWhite;
    m_canvasMat = CreateMat(paintShader, kWhite, One, OneMinusSrcAlpha);
    m_canvasMat->SetTexture("_MainTex", m_rt);
  } else if (paintType == PaintType::Scribble) {
    m_canvasMat =
        CreateMat(scribbleShader, m_canvasColor, SrcAlpha, OneMinusSrcAlpha, 1, kCanvasCutoff);
    m_canvasMat->SetTexture("_SourceTex", m_sourceTex);
    m_canvasMat->SetTexture("_RenderTex", m_rt);
  } else {
    m_canvasMat =
        CreateMat(paintShader, m_canvasColor, SrcAlpha, OneMinusSrcAlpha, 1, kCanvasCutoff);
    m_canvasMat->SetTexture("_MainTex", m_rt);
  }
  if (m_maskTex) m_canvasMat->SetTexture("_MaskTex", m_maskTex);
}

void RenderTexturePainter::CreatePenMat() {
  if (m_isEraser) {
    m_canvasColor.a = 1;
    // Zero drops the pen's colour, and the other factor keeps one minus its alpha of the canvas,
    // so a pen pixel of alpha 0.75 leaves a quarter of what was there.
    m_penMat = CreateMat(paintShader, penColor, Zero, OneMinusSrcAlpha, 1, kPenCutoff);
  } else if (drawsLines()) {
    m_penMat = CreateMat(paintShader, penColor, One, OneMinusSrcAlpha, penColor.a, 1);
  } else if (paintType == PaintType::Scribble) {
    // The canvas material took its colour before this, so only the stored colour changes.
    m_canvasColor.a = 0;
    m_penMat = CreateMat(paintShader, penColor, SrcAlpha, One, 1, kPenCutoff);
  } else {
    m_penMat = CreateMat(paintShader, penColor, SrcAlpha, OneMinusSrcAlpha, 1, kPenCutoff);
  }
}

bool RenderTexturePainter::drawsLines() const {
  return paintType == PaintType::DrawLine || paintType == PaintType::DrawColorfulLine;
}

// Before Init only the flag is kept, and CreatePenMat reads it. Afterwards each call overwrites
// the cutoff, so a caller with a value of its own has to set it again. A line painter does not
// return to its first blend here: its source factor becomes SrcAlpha instead of One, and the rest
// comes from its pen property.
void RenderTexturePainter::SetIsErase(bool erase) {
  m_isEraser = erase;
  if (!m_penMat) return;
  m_penMat->SetFloat(Cutoff, 0);
  if (erase) {
    SetBlend(*m_penMat, Zero, OneMinusSrcAlpha);
  } else if (drawsLines()) {
    const PenMatProperty& pen =
        paintType == PaintType::DrawLine ? drawLinePenMatProperty : drawColorfulLinePenMatProperty;
    m_penMat->SetFloat(Cutoff, pen.cutoff);
    SetBlend(*m_penMat, SrcAlpha, pen.blendMode);
  } else {
    SetBlend(*m_penMat, SrcAlpha, paintType == PaintType::Scribble ? One : OneMinusSrcAlpha);
  }
}

void RenderTexturePainter::SetSortingLayerName(std::string layer) {
  m_SortingLayerName = std::move(layer);
  if (const auto quad = object()->Get<MeshRenderer>()) quad->sortingLayer = m_SortingLayerName;
}

void RenderTexturePainter::SetSortingOrder(int order) {
  m_SortingOrder = order;
  if (const auto quad = object()->Get<MeshRenderer>()) quad->sortingOrder = order;
}

// Before Init the size is only stored, and Init replaces it by the picture's if `useSourceTexSize`
// is set and there is a picture.
void RenderTexturePainter::SetCanvasWidth(int width) {
  if (width < kSmallestSide) return;
  m_canvasWidth = width;
  if (m_rt) m_rt->Resize(m_canvasWidth, m_canvasHeight);
}

void RenderTexturePainter::SetCanvasHeight(int height) {
  if (height < kSmallestSide) return;
  m_canvasHeight = height;
  if (m_rt) m_rt->Resize(m_canvasWidth, m_canvasHeight);
}

void RenderTexturePainter::SetCanvasColor(Color color) {
  m_canvasColor = color;
  if (m_canvasMat) m_canvasMat->SetColor("_Color", color);
}

// Goes to a property of its own, so SetCanvasColor, which writes `_Color`, does not undo a fade,
// although it does change what canvasAlpha reports.
void RenderTexturePainter::SetCanvasAlpha(float alpha) {
  m_canvasColor.a = alpha;
  if (m_canvasMat) m_canvasMat->SetFloat("_Alpha", alpha);
}

void RenderTexturePainter::SetSourceTexture(TexturePtr texture) {
  m_sourceTex = std::move(texture);
  if (m_canvasMat) m_canvasMat->SetTexture("_SourceTex", m_sourceTex);
}

void RenderTexturePainter::SetMaskTexture(TexturePtr texture) {
  m_maskTex = std::move(texture);
  if (m_canvasMat) m_canvasMat->SetTexture("_MaskTex", m_maskTex);
}

void RenderTexturePainter::ResetCanvas() {
  if (!m_rt) return;
  // Outside line painting only the alpha differs: 1 gives an eraser something to remove, and 0
  // leaves a brush an empty canvas.
  m_rt->Clear(drawsLines() && !m_isEraser ? kClear : m_canvasColor.WithAlpha(m_isEraser ? 1 : 0));
}

void RenderTexturePainter::ClearCanvas() {
  if (m_rt) m_rt->Clear(kClear);
}

void RenderTexturePainter::FillCanvas() {
  if (m_rt && m_sourceTex) m_rt->CopyFrom(*m_sourceTex);
}

void RenderTexturePainter::ShowScribbleComplete() {
  if (!m_rt || drawsLines()) return;
  if (m_isEraser) {
    m_rt->Clear(m_canvasColor.WithAlpha(0));
  } else {
    FillCanvas();
  }
}

}  // namespace quillomar
