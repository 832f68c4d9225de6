#pragma once

#include "interaction/drag_base.h"

namespace quillomar {

/// The workings of SpriteDrag and SpriteDragNew. It polls the pointer, and is picked up by a
/// collider on its own object. The target needs a sprite, on itself or below it.
class SpriteDragBase : public DragBase {
 public:
  using DragValidCheck = Poll<>;

  /// Which colliders count for the press, and which the trigger area finds.
  LayerMask dragRayCastMask = kAllLayers;
  LayerMask dropRayCastMask = kAllLayers;
  /// Ignores a press over the UI.
  bool dragCheckUI = true;
  /// Only the topmost collider takes a press.
  bool dragIgnoreTop = true;
  /// Only the topmost collider hears of a hover or a drop.
  bool dropIgnoreBottom = true;
  /// Where the sprites are drawn while held. An empty layer is the one they are on.
  std::string dragSortLayerName;
  int dragChangeOrder = 0;

  /// Asked in every frame of a press until it lets the drag begin.
  DragValidCheck DragValidCheckEvent;

  /// Real time and screen point of the last press.
  float mouseDownTime() const { return m_downTime; }
  Vec2 mousePressPosition() const { return m_mousePressPosition; }

  void SetDefaultPosition();
  /// Sends the sprite to where its last drag began. It cannot be picked up on the way.
  void BackPosition() { SendBack(backEffect, backDuring); }

  void OnPointerBeginDrag();
  void OnPointerDragHandler();
  void OnPointerUpHandler();

  void Started() override;
  void Tick() override;
  void FocusChanged(bool focused) override;

 protected:
  enum class Moment { PrevBegin, Begin, Drag, End, TweenStart, TweenBack };

  SpriteDragBase() : DragBase(0.5f) {}

  // Where the two drags differ.
  virtual void Announce(Moment moment) = 0;
  virtual bool follows() const { return true; }
  /// Tell the drag's own object what the trigger area holds, which may be nothing.
  virtual void ReportHover(const Colliders& hits);
  virtual void ReportDrop(const Colliders& hits) = 0;

  virtual void SendBack(DragBackEffect effect, float during);

  Vec3 m_cachePosition{0, 0, 0};

 private:
  void TakePress();
  /// The pointer in the world, as far from the camera as the target.
  Vec3 PointerBesideTarget();
  /// Sends `message` to what lies in the trigger area, and answers all that does.
  Colliders TellOverlaps(const std::string& message);
  void Sort(const std::string& layer, int orderChange);
  void RestoreSorting() { Sort(m_sortLayerName, -dragChangeOrder); }
  void PutHome();
  void SetTravelling(bool travelling);
  /// Keeps the sprite from being picked up until `journey` ends, and then does `arrive`.
  void Travel(const Tween& journey, Callback arrive);

  float m_downTime = 0;
  Vec2 m_mousePressPosition{0, 0};
  Vec3 m_defaultPosition{0, 0, 0};
  Vec3 m_dragOffset{0, 0, 0};
  /// The target as the camera last saw it, and the world point that it is heading for.
  Vec3 m_screenPosition{0, 0, 0};
  Vec3 m_currentPosition{0, 0, 0};
  std::string m_sortLayerName;
};

/// Gives a sprite drag its events, which pass the drag under its own type.
template <class Self>
class SpriteDragEvents : public SpriteDragBase {
 public:
  Event<Ref<Self>> OnPrevBeginDragAction, OnBeginDragAction, OnDragAction, OnEndDragAction;
  /// A back effect starts; and one that takes time has ended.
  Event<Ref<Self>> OnTweenStartAction, OnTweenBackAction;

 protected:
  void Announce(Moment moment) override {
    const Ref<Self> self = static_cast<Self*>(this);
    switch (moment) {
      case Moment::PrevBegin:
        return OnPrevBeginDragAction.Raise(self);
      case Moment::Begin:
        return OnBeginDragAction.Raise(self);
      case Moment::Drag:
        return OnDragAction.Raise(self);
      case Moment::End:
        return OnEndDragAction.Raise(self);
      case Moment::TweenStart:
        return OnTweenStartAction.Raise(self);
      case Moment::TweenBack:
        return OnTweenBackAction.Raise(self);
    }
  }
};

}  // namespace quillomar
