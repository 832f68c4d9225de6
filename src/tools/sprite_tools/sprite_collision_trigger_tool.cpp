/*
 * Reports when a dragged tool comes over one of its target colliders. The drag sends hover
 * messages by name, the constructor routes them to the handlers, and the targets are enabled only
 * between the begin and the end of a drag. A flag remembers that a hover was reported, and it is
 * cleared when the tool is home or disabled, not when it leaves the target.
 */
#include "tools/sprite_tools/sprite_collision_trigger_tool.h"

#include <algorithm>

#include "tools/tool_sounds.h"

namespace quillomar {

SpriteCollisionTriggerTool::SpriteCollisionTriggerTool() {
  // Two handlers share one message name and are told apart by the type of what is sent.
  OnMessage("OnToolHover", [this](Ref<Object> tool) { OnToolHover(tool); });
  OnMessage("OnToolHover", [this](const Colliders& hits) { OnToolHover(hits); });
  OnMessage("OnToolHoverOut", &SpriteCollisionTriggerTool::OnToolHoverOut);
}

void SpriteCollisionTriggerTool::Started() {
  EnableTargets(false);
  SpriteTool::Started();
  m_drag->sendHoverEvent = true;
  // These names must match the ones registered in the constructor, or the hover would reach no
  // handler.
  m_drag->onHoverMethodName = "OnToolHover";
  m_drag->onHoverOutMethodName = "OnToolHoverOut";
}

void SpriteCollisionTriggerTool::EnableTargets(bool enable) {
  for (const Ref<Collider>& target : cols) {
    if (target) target->SetEnabled(enable);
  }
}

void SpriteCollisionTriggerTool::OnBeginDragAction(Ref<SpriteDrag> drag) {
  ReusableSpriteTool::OnBeginDragAction(drag);
  EnableTargets(true);
  Show(shadow, false);
  onBeginDrag.Raise();
}

void SpriteCollisionTriggerTool::OnToolHover(const Colliders& hits) {
  if ((sendHoverOnce && m_isSendedHover) || hits.empty() || !hits.front()) return;
  const Ref<Object> topmost = hits.front()->object();
  // Only the first hit is compared, so a target lying beneath some other collider is not reported.
  if (std::ranges::none_of(cols, [=](auto col) { return col && col->object() == topmost; })) return;

  if (sendHoverOnce) {
    tool_sounds::PlayEffect(nullptr, hoverSoundPath);
  } else {
    // The loop is tracked by its path so that OnToolHoverOut can stop it.
    tool_sounds::PlayTracked(nullptr, hoverSoundPath, true);
  }
  // Set before the event is raised, so that listeners can ask which target was hit.
  m_hoverCollider2D = hits.front();
  onHover.Raise();
  m_isSendedHover = true;
}

void SpriteCollisionTriggerTool::OnToolHoverOut() {
  tool_sounds::Stop(hoverSoundPath);
  m_hoverCollider2D = {};
}

void SpriteCollisionTriggerTool::OnEndDragAction(Ref<SpriteDrag> drag) {
  ReusableSpriteTool::OnEndDragAction(drag);
  EnableTargets(false);
  // This forgets the hovered target before onEndDrag is raised, so a listener that needs it must
  // note it during onHover.
  OnToolHoverOut();
  ShowDefaultSprite();
  onEndDrag.Raise();
}

void SpriteCollisionTriggerTool::OnTweenBackAction(Ref<SpriteDrag>) {
  ShowDraggingTips(false);
  Show(shadow, true);
  m_isSendedHover = false;
}

// The base ends the drag through the virtual OnEndDragAction, so the targets are disabled and
// onEndDrag is raised here too, even when nothing was being dragged.
void SpriteCollisionTriggerTool::Disabled() {
  m_isSendedHover = false;
  ReusableSpriteTool::Disabled();
}

}  // namespace quillomar
