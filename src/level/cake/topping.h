#pragma once

#include "engine/core/object.h"

namespace quillomar::Level1 {

/// Something that is dragged about on the cake, by the SpriteDrag on the same object. It faces the
/// way it is going, and turns grey and trembles while it is off the cake, which the colliders of
/// the layer "captrueCheack" mark.
class Topping : public Component {
 public:
  enum class WhenDroppedOutside { Vanish, ComeBack };

  explicit Topping(WhenDroppedOutside fate) : m_fate(fate) {}

  void Created() override;

 private:
  bool IsOnCake() const;
  void Carry();
  void Drop();

  WhenDroppedOutside m_fate;
  float m_lastPointerX = 0;
};

}  // namespace quillomar::Level1
