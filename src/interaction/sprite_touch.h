#pragma once

#include "engine/physics/collider.h"

namespace quillomar {

/// Tells of taps on a world sprite. Add it after the collider, and give it a `layerMask`.
class SpriteTouchBase : public Component {
 public:
  /// Its own collider must be the topmost of these layers under the finger.
  LayerMask layerMask = 0;
  /// Ignores a press over the UI.
  bool checkOnUI = true;

  /// A click is a release over the sprite within half a second, and comes before `onUp`.
  Event<> onClick, onDown, onUp;

  /// Whether the collider is enabled.
  bool touchEnable() const { return m_col && m_col->enabled(); }
  void SetTouchEnable(bool enable);

  void Created() override;
  void Tick() override;

 private:
  Ref<Collider> m_col;
  bool m_isDown = false;
  double m_touchTimeDelta = 0;
};

/// Twins that tap alike. A search for the one never finds the other.
class SpriteTouch : public SpriteTouchBase {};
class SpriteTouchLock : public SpriteTouchBase {};

}  // namespace quillomar
