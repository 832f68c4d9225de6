#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace quillomar {

/// What the drags of world sprites and of canvas icons have in common: a target that follows the
/// finger softly, a trigger area that finds colliders, and a way home.
class DragBase : public Component {
 public:
  enum class DragBackEffect {
    None,
    Immediately,
    TweenPosition,
    TweenScale,
    ScaleDestroy,
    FadeOutDestroy,
    Destroy,
  };
  enum class TriggerType { Point, Circle, Range };

  /// What moves; the drag's own object when empty.
  Ref<Object> dragTarget;
  /// The main camera when empty.
  Ref<Camera> rayCastCamera;
  /// Whether the target's origin goes to the finger, instead of the spot that was grabbed.
  bool isDragOriginPoint = false;
  /// World units for a sprite, canvas units for an icon.
  Vec2 dragOffset{0, 0};
  /// How the target changes while it is held: added to z, a factor, and added degrees.
  float dragOffsetZ = 0;
  float dragChangeScale = 1;
  float dragChangeRotate = 0;

  /// The centre of the trigger area; `dragTarget` when empty.
  Ref<Object> triggerPos;
  TriggerType triggerType = TriggerType::Point;
  /// In world units. The range is half of a box.
  float triggerRadius;
  Vec2 triggerRange;

  /// Whether to tell of what lies in the trigger area. A collider's object gets the hover or drop
  /// message with the drag target, and the drag's own object gets it with the Colliders.
  bool sendHoverEvent = false;
  std::string onHoverMethodName = "OnHover";
  std::string onHoverOutMethodName = "OnHoverOut";
  std::string onDropMethodName = "OnDrop";

  bool releaseAutoBack = false;
  DragBackEffect backEffect = DragBackEffect::None;
  float backDuring = 0.5f;
  Ease tweenEase = Ease::Linear;

  bool isDragging() const { return m_isDragging && m_isDown; }
  bool canDrag() const { return m_canDrag; }
  /// False also drops the drag in progress, without any event.
  void SetCanDrag(bool canDrag);
  Vec3 orginToTriggerOffset() const;
  /// The world position of the trigger point, which is a tool's tip.
  Vec3 triggerPoint() const;
  /// The same as a screen point of the main camera.
  Vec2 triggerScreenPoint() const;

  /// Put the target back as it was at the start.
  void SetDefaultRotation();
  void SetDefaultScale();

  void Enabled() override { LetGo(); }
  void Disabled() override { LetGo(); }

 protected:
  explicit DragBase(float triggerSize) : triggerRadius(triggerSize), triggerRange(triggerSize) {}

  /// Fills in the references that the scene left empty, and notes the default rotation and scale.
  void TakeDefaults();
  void LetGo() { m_isDown = m_isDragging = false; }

  /// Stops the target's tweens, notes its scale and rotation, and restarts the soft follow.
  void Grab();
  /// Tweens the target to how it looks when held.
  void TweenToHeldScale(float seconds);
  void TweenToHeldRotation();
  /// Stops the target's tweens and undoes the two above.
  void TweenToRestingLook();
  void ShiftZ(float by);
  /// One frame of the soft follow, which tightens as the drag goes on.
  void Follow(Vec3 goal);

  Colliders OverlapTrigger(physics::Filter filter) const;
  /// Sends `message` with the drag target to those of `hits` that are on other objects.
  void TellOthers(const Colliders& hits, const std::string& message) const;

  /// The pieces of the back effects.
  void TweenLookHome(float seconds);
  Tween GrowBack(float seconds);
  Tween Vanish(DragBackEffect effect, float seconds);

  bool m_isDown = false;
  bool m_isDragging = false;
  bool m_canDrag = true;
  Vec3 m_cacheScale{1, 1, 1};
  Vec3 m_cacheRotation{0, 0, 0};

 private:
  Ref<Object> target() const { return dragTarget ? dragTarget : object(); }

  float m_dragMoveDamp = 0;
  Vec3 m_defaultScale{1, 1, 1};
  Vec3 m_defaultRotation{0, 0, 0};
};

}  // namespace quillomar
