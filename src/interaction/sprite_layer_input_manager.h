#pragma once

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace quillomar {

/// Follows one finger over the world's colliders and sends "OnDown", "OnMove", "OnClick",
/// "OnClickNone" and "OnUp", each with a TouchEvent.
class SpriteLayerInputManager : public Component {
 public:
  /// Positions are world points.
  struct TouchEvent {
    Vec3 pressPosition{0, 0, 0};
    Vec3 position{0, 0, 0};
    /// The movement since the last "OnMove".
    Vec3 detal{0, 0, 0};
    Ref<Object> pressObject;
    Ref<Object> pointerOnObject;
  };

  /// Ignores the pointer while it is over the UI.
  bool isCheckOnUI = true;
  /// But goes on following a touch that began elsewhere.
  bool isCheckMoveOnUI = true;
  LayerMask layerMask = kAllLayers;
  /// The main camera when empty.
  Ref<Camera> raycastCamera;
  /// Gets every message. When empty, the objects that are pressed and under the finger do.
  Ref<Object> messageReceiver;
  /// A click is shorter than this, in seconds and in world units.
  float clickDelta = 0.5f;
  float clickMoveValid = 10000;
  float clickNoneMoveValid = 10000;

  void SendTouchMessage(std::string_view message);

  void Tick() override;

 private:
  void Down();
  void Move();
  void Up();
  Vec3 PointerInWorld() const;
  Ref<Collider> ColliderAt(Vec3 point) const;
  Ref<Object> ObjectAt(Vec3 point) const;

  TouchEvent m_event;
  bool m_isTouchDown = false;
  double m_touchTimeDelta = 0;
  Ref<Collider> m_touchTarget;
};

}  // namespace quillomar
