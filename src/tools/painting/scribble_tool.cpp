/*
 * Paints either with the tip of a dragged icon or, once the tool has been clicked, with the finger
 * itself. paintsByFinger chooses the path: drag events serve the first, OnClickTool and Tick the
 * second. Both ready the canvas through PrepareCanvas, send their points through PaintAt, and
 * close the stroke with EndDraw and EndCheckStroke. Tick paints only while currentTool, which
 * other tools set as well, is this one.
 */
#include "tools/painting/scribble_tool.h"

#include "engine/core/input.h"
#include "engine/tween/tweens.h"
#include "tools/painting/source_picture.h"
#include "tools/tool_sounds.h"

namespace quillomar {
namespace {

constexpr float kHandFadeSeconds = 0.5f;
// In pixels. A finger that stays within this is tapping, and paints nothing.
constexpr float kTapDistance = 10;

}  // namespace

void ScribbleTool::Started() {
  BaseTool::Started();
  if (paintsByFinger() && hand) m_cacheHandPos = hand->object()->localPosition();
}

void ScribbleTool::PrepareCanvas() {
  if (const TexturePtr picture = SourcePicture(sourceTex, sourceTexPath)) {
    painterCanvas->SetSourceTexture(picture);
  }
  GivePenTo(*painterCanvas);
  // The picture has to be in place by now, as Init may size the canvas by it. When the tool is
  // taken up again Init does nothing, and the earlier painting stays.
  painterCanvas->Init();
  painterCanvas->SetIsErase(false);
}

void ScribbleTool::PaintAt(Vec2 screenPoint) {
  painterCanvas->Drawing(screenPoint);
  CheckStroke(screenPoint);
}

void ScribbleTool::ResetStatus() {
  if (!keepStatus) {
    // Two fades at once would both set the alpha of the same canvas.
    StopRoutine(m_fadeOut);
    m_fadeOut = StartRoutine(FadeOutPaintCanvas());
    m_SendComplete = false;
  }
  DisableCurrentScribbleTool();
}

Routine ScribbleTool::FadeOutPaintCanvas() {
  if (!painterCanvas->isInited()) co_return;
  // Takes 50 frames, from alpha 1 down to 0.02. The canvas is then disposed of, so the next
  // PrepareCanvas builds a new one.
  for (int percent = 0; percent < 100; percent += 2) {
    painterCanvas->SetCanvasAlpha(1 - 0.01f * static_cast<float>(percent));
    co_await EndOfFrame();
  }
  painterCanvas->Dispose();
}

void ScribbleTool::DisableCurrentScribbleTool() {
  const Ref<ScribbleTool> pen = currentTool.As<ScribbleTool>();
  if (!pen) return;
  if (pen->paintsByFinger()) pen->ResetAnim();
  pen->HideHand();
  currentTool = {};
}

// ---- Painting with the icon's tip

void ScribbleTool::OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  if (paintsByFinger()) return;
  currentTool = this;
  PrepareCanvas();
}

void ScribbleTool::OnDragTool(Ref<UIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragTool(drag, event);
  if (!paintsByFinger()) PaintAt(drag->triggerScreenPoint());
}

void ScribbleTool::OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) {
  BaseTool::OnDragToolEnd(drag, event);
  if (paintsByFinger()) return;
  painterCanvas->EndDraw();
  onToolEnd.Raise();
  EndCheckStroke();
}

// ---- Painting with a finger

void ScribbleTool::OnClickTool() {
  BaseTool::OnClickTool();
  if (!paintsByFinger()) return;
  if (currentTool.As<ScribbleTool>()) currentTool->ResetAnim();
  if (currentTool.get() == this) {
    currentTool = {};
    HideHand();
    return;
  }
  PlayRotateAnim();
  currentTool = this;
  PrepareCanvas();
  ShowHand();
}

void ScribbleTool::ShowHand() {
  if (!hand) return;
  hand->object()->SetActive(true);
  // PaintUnderFinger lets only the last sibling paint, so this hand has to be moved there.
  hand->object()->SetAsLastSibling();
  hand->object()->SetLocalPosition(m_cacheHandPos);
  // Ends a fade begun by HideHand, which would otherwise switch the hand off when complete.
  tween::Stop(hand);
  hand->color = kWhite.WithAlpha(0);
  tween::Fade(hand, 1, kHandFadeSeconds);
}

void ScribbleTool::HideHand() {
  if (!hand) return;
  tween::Stop(hand);
  tween::Fade(hand, 0, kHandFadeSeconds).OnComplete([faded = hand->object()] {
    faded->SetActive(false);
  });
}

void ScribbleTool::Tick() {
  if (!paintsByFinger() || currentTool.get() != this) return;
  if (input::pointerWentDown()) {
    if (!m_isMouseMoved) m_mousePressPos = input::pointerPosition();
    onToolStart.Raise();
    tool_sounds::PlayEffect(startDragSound, startDragSoundPath);
  }
  if (input::pointerHeld()) {
    // From a press at (0, 0), a finger at (6, 8) is 10 pixels away and still tapping, while (6, 9)
    // starts the stroke. Once set, the flag holds until the finger is lifted, so going back to the
    // start does not stop the painting.
    if (!m_isMouseMoved &&
        glm::distance(input::pointerPosition(), m_mousePressPos) > kTapDistance) {
      m_isMouseMoved = true;
      StartDraggingSound();
    }
    if (m_isMouseMoved) PaintUnderFinger();
  }
  if (input::pointerWentUp() && m_isMouseMoved) LiftFinger();
}

void ScribbleTool::PaintUnderFinger() {
  const Vec2 finger = input::pointerPosition();
  if (const Ref<Object> parent = hand ? hand->object()->parent() : Ref<Object>()) {
    // Of several hands, only the one on top paints.
    if (parent->child(parent->childCount() - 1) != hand->object()) return;
    hand->object()->SetPosition(ui::ScreenToPlane(*hand->object(), finger));
  }
  PaintAt(finger);
}

void ScribbleTool::LiftFinger() {
  tool_sounds::PlayEffect(endDragSound, endDragSoundPath);
  StopSounds();
  // The next press then has to pass the tap distance again.
  m_isMouseMoved = false;
  painterCanvas->EndDraw();
  EndCheckStroke();
  onToolEnd.Raise();
}

}  // namespace quillomar
