/*
 * Runs a makeup stroke over one canvas or two. The start of a drag closes any stroke still open,
 * turns each canvas into an eraser and lays a temporary painter over it. Each move sends one
 * screen point to both, so the gap and the new picture grow together. The end stamps the temporary
 * painter into its canvas and destroys it. Canvases are prepared before the temporary painters are
 * built, because these copy the canvas's size and mesh.
 */
#include "tools/painting/makeup_tool.h"

#include "engine/render/mesh_renderer.h"
#include "tools/painting/source_picture.h"

namespace quillomar {
namespace {

// The eraser is narrower than the brush, so that no bare seam shows beside the new makeup.
constexpr float kEraserShare = 0.9f;
constexpr float kHardEdge = 0.99f;
constexpr Vec3 kJustInFront{0, 0, -0.0001f};

TexturePtr CopyOf(const Texture& picture) {
  const TexturePtr copy = Texture::CreateTarget(picture.width(), picture.height());
  copy->CopyFrom(picture);
  return copy;
}

void PaintBoth(Ref<RenderTexturePainter> canvas, Ref<RenderTexturePainter> temp, Vec2 screenPoint) {
  if (!temp) return;
  canvas->Drawing(screenPoint);
  temp->Drawing(screenPoint);
}

void StampAndDestroy(Ref<RenderTexturePainter> canvas, Ref<RenderTexturePainter> temp) {
  if (!temp) return;
  canvas->SetIsErase(false);
  temp->canvasMat()->SetFloat("_BlendSrc", static_cast<float>(BlendFactor::One));
  temp->canvasMat()->SetFloat("_BlendDst", static_cast<float>(BlendFactor::Zero));

  // A dab is sized by the brush, and this one must cover the canvas pixel for pixel.
  const float brushScale = std::exchange(canvas->brushScale, 1);
  const Ref<Camera> camera = Camera::main();
  // The temporary canvas serves as the pen. It is as large as the canvas, so at scale 1 a canvas
  // of 512 by 512 gets a dab of 512 by 512; an eraser scale of 0.9 would shrink it to about 461.
  canvas->ClickDraw(camera->WorldToScreen(temp->object()->position()), camera,
                    temp->renderTexture(), 1, temp->canvasMat());
  canvas->brushScale = brushScale;

  canvas->EndDraw();
  temp->EndDraw();
  DestroyNow(temp->object());
}

}  // namespace

void MakeupTool::OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  currentTool = this;
  // A drag that was dropped without its end event has left its stroke open.
  FinishStroke();
  PrepareCanvas(*painterCanvas, SourcePicture(sourceTex, sourceTexPath));
  if (painterCanvas2) PrepareCanvas(*painterCanvas2, SourcePicture(sourceTex2, sourceTexPath2));
  CreateTempPainter();
  onToolStart.Raise();
}

// The picture goes in before Init, which may take the canvas size from it; a null one leaves the
// canvas's own. On later strokes Init does nothing, so earlier paint stays.
void MakeupTool::PrepareCanvas(RenderTexturePainter& canvas, TexturePtr picture) const {
  if (picture) {
    const bool ownCopy = !canvas.isInited() && canvas.paintType == PaintType::Scribble;
    canvas.SetSourceTexture(ownCopy ? CopyOf(*picture) : picture);
  }
  canvas.Init();
  canvas.penColor = kWhite;
  canvas.SetCanvasColor(kWhite);
  canvas.SetIsErase(true);
  if (penTex) canvas.penTex = penTex;
  canvas.brushScale = penScale * kEraserShare;
  // Has to follow SetIsErase, which sets the cutoff to 0.
  canvas.penMat()->SetFloat("_Cutoff", kHardEdge);
}

void MakeupTool::CreateTempPainter() {
  m_tempPainterCanvas = LayOver(*painterCanvas, SourcePicture(sourceTex, sourceTexPath));
  if (!painterCanvas2) return;
  m_tempPainterCanvas2 = LayOver(*painterCanvas2, SourcePicture(sourceTex2, sourceTexPath2));
}

Ref<RenderTexturePainter> MakeupTool::LayOver(const RenderTexturePainter& canvas,
                                              TexturePtr picture) const {
  const Ref<Object> under = canvas.object();
  const Ref<Object> over = Object::Create("temp paint canvas", under->parent());
  over->SetLocalPosition(under->localPosition() + kJustInFront);
  over->localScale = under->localScale;
  over->SetLocalEulerAngles(under->localEulerAngles());

  const Ref<RenderTexturePainter> temp = over->Add<RenderTexturePainter>();
  temp->SetSortingLayerName(canvas.sortingLayerName());
  temp->SetSortingOrder(canvas.sortingOrder());
  temp->SetCanvasWidth(canvas.canvasWidth());
  temp->SetCanvasHeight(canvas.canvasHeight());
  temp->paintShader = canvas.paintShader;
  temp->scribbleShader = canvas.scribbleShader;
  temp->SetMaskTexture(canvas.maskTexture());
  // The size copied above must hold whatever the picture measures, or the final stamp would not
  // fit the canvas.
  temp->useSourceTexSize = false;
  temp->paintType = PaintType::Scribble;
  temp->SetSourceTexture(std::move(picture));
  temp->penTex = penTex ? penTex : canvas.penTex;
  temp->brushScale = penScale;

  temp->Init();
  temp->penMat()->SetFloat("_Cutoff", kHardEdge);
  // Init has just given the quad a mesh of its own, so the shared one can only be set after it.
  over->Get<MeshRenderer>()->mesh = under->Get<MeshRenderer>()->mesh;
  return temp;
}

void MakeupTool::OnDragTool(Ref<UIDrag> drag, const PointerEvent&) {
  const Vec2 tip = drag->triggerScreenPoint();
  PaintBoth(painterCanvas, m_tempPainterCanvas, tip);
  PaintBoth(painterCanvas2, m_tempPainterCanvas2, tip);
}

void MakeupTool::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
  BaseTool::OnDragToolEnd(drag, event);
  FinishStroke();
  onToolEnd.Raise();
}

// Each member is emptied before its painter is stamped, so a second call finds nothing to do.
void MakeupTool::FinishStroke() {
  StampAndDestroy(painterCanvas, std::exchange(m_tempPainterCanvas, {}));
  StampAndDestroy(painterCanvas2, std::exchange(m_tempPainterCanvas2, {}));
}

}  // namespace quillomar
