#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"
#include "interaction/ui_drag.h"

namespace quillomar {

class PageView;

/// A tool icon. It sits beside a UIDrag and turns the drag into pictures, sounds and tips, and it
/// hands a swipe that lifts nothing over to the bar that holds it. Every part of it is optional.
class BaseTool : public Component, public PressHandler, public DragHandler, public HitFilter {
 public:
  /// The tool that is picked up, for the families that have such a thing.
  static inline Ref<BaseTool> currentTool;

  /// ResetStatus leaves the tool's work in place.
  bool keepStatus = false;
  /// The picture that flips and animates, and the one under it that fades while the tool is used.
  Ref<Image> tool_default_Image, tool_bottom_img;
  SpritePtr tool_used_sprite;
  /// Shown only when idle, and only in use.
  Ref<Object> tool_default_go, tool_use_go;

  bool enableClickAnim = false;
  float jumpHeight = 25;
  float rotateAngle = 15;
  /// Mirrors the picture within `edgeDistance` pixels of the left edge, and undoes it at the right.
  bool canEdgeFlip = false;
  float edgeDistance = 20;

  /// Each sound is its clip or, without one, its path. The voice speaks at the first drag only.
  AudioClipPtr clickToolSound, startDragSound, startDragVoice, dragingToolSound, endDragSound;
  std::string clickToolSoundPath, startDragSoundPath, startDragVoicePath, dragingToolSoundPath,
      endDragSoundPath;

  /// Destroyed by the first drag, and hidden by every drag.
  Ref<Object> dragDestroyTip, dragHideTip;
  /// Shown while dragging, for at most `hideDragginTipsTime` seconds if that is above 0.
  Ref<Object> draggingTip;
  std::vector<Ref<Object>> draggingTips;
  float hideDragginTipsTime = 3;

  /// The end comes again with every BackPosition of the drag, and some families double both ends.
  Event<> onToolPreStart, onToolStart, onToolEnd, onToolClick;

  /// Answers before the tool has started too.
  Ref<UIDrag> drager() const { return m_drag ? m_drag : object()->Get<UIDrag>(); }

  /// Whether the pointer is heading upwards, out of a bar. For a subclass to give to the drag.
  virtual bool DragValidCheck(const PointerEvent& event);
  virtual void ResetStatus() {}
  virtual void InitStatus() {}

  virtual void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent& event);
  virtual void OnDragTool(Ref<UIDrag> drag, const PointerEvent& event);
  virtual void FlipTool(const PointerEvent& event);
  virtual void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event);
  virtual void OnDragToolTweenStart(Ref<UIDrag> drag);
  virtual void OnDragToolTweenOver(Ref<UIDrag> drag);
  virtual void OnClickTool() { onToolClick.Raise(); }

  virtual void PlayJumpAnim();
  virtual void PlayRotateAnim();
  virtual void ResetAnim();

  /// Whether the object's own graphic takes hits.
  virtual void SetTouchEnable(bool enable);
  bool GetTouchEnable() const;
  /// False also drops the drag in progress, without any event.
  virtual void SetDragEnable(bool enable);
  /// Locks a tool that is being dragged and sends it home.
  void CancelDrag();
  /// Stops the dragging sound.
  void StopSounds();
  static Routine DelaycCallBack(float delay, Callback callback);

  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  /// A tool in use cannot be hit.
  bool IsRaycastLocationValid(Vec2) const override { return !m_isDragTool; }

  void Started() override;
  void Destroyed() override { StopSounds(); }

 protected:
  void StartDraggingSound();
  /// Puts the idle picture back on the icon.
  void ShowDefaultSprite();

  /// `draggingTips`, and those that a subclass adds.
  std::vector<Ref<Object>> _draggingTips;
  bool m_isDragTool = false;

 private:
  void SettleBar();
  void NoteIdleLook();
  void ShowTips(bool shown);
  void ShowInUse(bool inUse);
  void FadeBottom(float alpha);

  Ref<UIDrag> m_drag;
  Ref<PageView> m_pageView;
  SpritePtr m_tool_default_sprite;
  Vec3 m_cacheToolScale{1, 1, 1};
  Vec2 m_cacheDefaultPos{0, 0};
  Vec3 m_cacheDefaultRotate{0, 0, 0};
  std::string m_dragingToolSoundId;
  RoutineId m_hideTips = 0;
  /// How many drags have begun.
  int m_VoiceTime = 0;
  bool m_isDown = false;
};

}  // namespace quillomar
