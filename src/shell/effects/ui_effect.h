#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"
#include "shell/effects/effect.h"

namespace quillomar {

/// Flies its target in to a place on the screen, and away again. At the start it puts the target
/// where it will come from. When a resize moves the anchors that the target hangs from, both places
/// move with them.
class UIEffect : public Effect {
 public:
  enum class TargetType {
    None,
    CURRENT,
    CENTER,
    TOP,
    BOTTOM,
    LEFT,
    RIGHT,
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
  };
  enum class AppearDirection { None, Left, Right, Center, Up };
  enum class DisAppearType { None, AppearPoint, OppositeAppearPoint };

  struct {
    Event<> onDidShow, onDidDisappear;
  } callBack;
  /// With `disAppearAffterEffect`, the target's active state once it has disappeared.
  bool disappearActive = false;
  AppearDirection appearDirection = AppearDirection::None;
  TargetType targetType = TargetType::None;
  DisAppearType disAppearType = DisAppearType::AppearPoint;
  /// From the screen's anchor, in the units of the parent.
  Vec2 targetOffset{0, 0};
  /// How far away it starts, in world units.
  float appearOffset = 1;
  /// Only used with `showMoveBackEffect`.
  Ease easeShow = Ease::InBack;
  Ease easeDisappear = Ease::OutQuad;
  float tweenTime = 0.5f;
  float tweenTimeDisappear = 0.5f;
  /// Overshoots and settles at the end of the show.
  bool showMoveBackEffect = false;
  bool disAppearAffterEffect = true;
  /// Either may be null.
  AudioClipPtr showSound, disappearSound;

  /// In the world, as the stage was at the start.
  Vec3 targetPos() const { return m_targetPos; }
  Vec3 appearPos() const { return m_appearPos; }

  Vec3 getTargetPosition() const;
  Vec3 getAppearPosition(Vec3 target) const;
  Vec3 getDisAppearPosition(Vec3 appear, Vec3 target) const;

  void Started() override;
  void show() override;
  void disAppear() override;

 private:
  Vec2 AnchorPosition() const;
  Tween FlyTo(Vec3 place, float seconds) const;

  Vec3 m_targetPos{0, 0, 0};
  Vec3 m_appearPos{0, 0, 0};
  /// Where in its parent the target hung when those two were measured.
  Vec2 m_hookAtStart{0, 0};
};

}  // namespace quillomar
