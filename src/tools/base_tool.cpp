/*
 * Turns the events of the drag beside the icon into tips, pictures and sounds, and shares the
 * pointer with the bar around it. Started subscribes to the drag's events, so an override has to
 * call it. In the pointer handlers m_isDown marks a press under way and m_isDragTool a tool that
 * has been lifted; the second decides whether movement goes to the bar.
 */
#include "tools/base_tool.h"

#include <cmath>

#include "shell/audio/audio_manager.h"
#include "shell/scroll/page_view.h"
#include "tools/tool_sounds.h"

namespace quillomar {
namespace {

// In pixels: a press that has become a drag still counts as a click while it keeps within these.
constexpr float kClickLastStep = 1.1f;
constexpr float kClickDistance = 12;

}  // namespace

void BaseTool::Started() {
  NoteIdleLook();
  m_pageView = object()->GetInParents<PageView>();
  m_drag = object()->Get<UIDrag>();
  if (m_drag) {
    m_drag->OnBeginDragAction.Add(this, &BaseTool::OnDragToolBegin);
    m_drag->OnDragAction.Add(this, &BaseTool::OnDragTool);
    m_drag->OnEndDragAction.Add(this, &BaseTool::OnDragToolEnd);
    m_drag->OnTweenStartAction.Add(this, &BaseTool::OnDragToolTweenStart);
    m_drag->OnTweenOverAction.Add(this, &BaseTool::OnDragToolTweenOver);
  }
  // Appended rather than assigned, so tips that were added before the start are kept.
  _draggingTips.insert(_draggingTips.end(), draggingTips.begin(), draggingTips.end());
}

bool BaseTool::DragValidCheck(const PointerEvent& event) {
  // Straight up is 90 degrees. A move of 10 up and 20 to the side gives about 27 or 153 degrees
  // and fails, while 10 up and 10 to the side passes. The last step must also go up.
  const float angle = std::atan2(event.position.y - event.pressPosition.y,
                                 event.pressPosition.x - event.position.x);
  return angle > Radians(30) && angle < Radians(150) && event.delta.y > 0;
}

void BaseTool::OnDragToolBegin(Ref<UIDrag>, const PointerEvent&) {
  onToolPreStart.Raise();
  Destroy(dragDestroyTip);
  if (dragHideTip) dragHideTip->SetActive(false);
  ShowTips(true);
  ShowInUse(true);
  m_isDragTool = true;

  tool_sounds::PlayEffect(startDragSound, startDragSoundPath);
  StartDraggingSound();
  // Taking the clip and the path out of their fields leaves later drags nothing to say.
  tool_sounds::PlayTracked(std::exchange(startDragVoice, {}), std::exchange(startDragVoicePath, {}),
                           false);
  ++m_VoiceTime;
  onToolStart.Raise();

  if (hideDragginTipsTime > 0) {
    // The timer of an earlier drag would hide the new tips too soon: with 3 seconds, a tool lifted
    // at 0 and again at 2 would lose them after one second.
    StopRoutine(m_hideTips);
    m_hideTips = StartRoutine(After(hideDragginTipsTime, [this] { ShowTips(false); }));
  }
}

void BaseTool::OnDragTool(Ref<UIDrag>, const PointerEvent& event) { FlipTool(event); }

void BaseTool::OnDragToolEnd(Ref<UIDrag>, const PointerEvent*) {
  ShowTips(false);
  // In a bar m_isDragTool stays set for OnDragToolTweenOver to clear, so the icon takes no hits
  // meanwhile and an OnEndDrag that follows still knows the tool was lifted.
  if (m_pageView) {
    SettleBar();
  } else {
    m_isDragTool = false;
  }
  onToolEnd.Raise();
  StopSounds();
}

void BaseTool::OnDragToolTweenStart(Ref<UIDrag>) {
  tool_sounds::PlayEffect(endDragSound, endDragSoundPath);
}

void BaseTool::OnDragToolTweenOver(Ref<UIDrag>) {
  ShowInUse(false);
  m_isDragTool = false;
}

void BaseTool::StartDraggingSound() {
  // A drag that was dropped without its end event has left its sound running.
  StopSounds();
  m_dragingToolSoundId = tool_sounds::PlayTracked(dragingToolSound, dragingToolSoundPath, true);
}

void BaseTool::StopSounds() {
  if (m_dragingToolSoundId.empty()) return;
  // The id is cleared along with the stop, so a second call does nothing.
  AudioManager::Instance()->StopMusicByGUID(std::exchange(m_dragingToolSoundId, {}));
}

void BaseTool::SetTouchEnable(bool enable) {
  if (const Ref<Graphic> graphic = object()->Get<Graphic>()) graphic->raycastTarget = enable;
}

bool BaseTool::GetTouchEnable() const {
  const Ref<Graphic> graphic = object()->Get<Graphic>();
  return graphic && graphic->raycastTarget;
}

void BaseTool::SetDragEnable(bool enable) {
  const Ref<UIDrag> drag = drager();
  if (!drag) return;
  drag->SetCanDrag(enable);
  // With m_isDown cleared, OnDrag ignores the rest of this press.
  if (!enable) m_isDown = m_isDragTool = false;
}

void BaseTool::CancelDrag() {
  const Ref<UIDrag> drag = drager();
  // A tool at rest is neither locked nor moved. One that was dragged stays locked until
  // SetDragEnable(true).
  if (!drag || !drag->isDragging()) return;
  SetDragEnable(false);
  drag->BackPosition();
}

Routine BaseTool::DelaycCallBack(float delay, Callback callback) {
  return After(delay, std::move(callback));
}

void BaseTool::OnPointerClick(PointerEvent& event) {
  const bool keptStill = glm::length(event.delta) < kClickLastStep &&
                         glm::distance(event.pressPosition, event.position) < kClickDistance;
  if (!event.dragging || keptStill) {
    const Ref<UIDrag> drag = drager();
    // PlayJumpAnim switches the drag off while it hops, so this test also keeps another click from
    // starting the hops again.
    if (drag && drag->enabled() && enableClickAnim) PlayJumpAnim();
    tool_sounds::PlayTracked(clickToolSound, clickToolSoundPath, false);
    OnClickTool();
  }
  if (m_pageView) m_pageView->OnEndDrag(event);
}

// The icon takes the drag events that would otherwise reach its bar, so it passes them on.

void BaseTool::OnBeginDrag(PointerEvent& event) {
  // A repeated begin within one press must not reach the bar twice.
  if (std::exchange(m_isDown, true)) return;
  if (m_pageView) m_pageView->OnBeginDrag(event);
}

void BaseTool::OnDrag(PointerEvent& event) {
  if (!m_isDown) return;
  const Ref<UIDrag> drag = drager();
  // Read again at each move, so the bar stops following as soon as the tool is lifted.
  if (drag) m_isDragTool = drag->isDragging();
  if (m_pageView && !m_isDragTool) m_pageView->OnDrag(event);
}

void BaseTool::OnEndDrag(PointerEvent& event) {
  if (m_pageView && m_isDragTool) {
    // The bar may have moved a little before the tool was lifted, so it is brought back to its
    // current page.
    SettleBar();
  } else if (m_pageView) {
    m_pageView->OnEndDrag(event);
  }
  m_isDown = false;
}

void BaseTool::SettleBar() { m_pageView->GotoPage(m_pageView->currentPage(), true); }

}  // namespace quillomar
