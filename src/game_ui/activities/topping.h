#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"

namespace quillomar {

/// Something that is dragged about on what is being decorated, by the SpriteDrag on the same
/// object. It faces the way it is going, and turns grey and trembles while it is off the edge.
class Topping : public Component {
 public:
  enum class WhenDroppedOutside { Vanish, ComeBack };

  struct Rules {
    /// The layer whose colliders mark where it may stay.
    std::string_view area;
    float scale;
    WhenDroppedOutside fate;
    float vanishSeconds = 1;
  };

  /// Makes a sticker that pops up at `place` under `parent`, ready to be dragged. It is held by its
  /// BoxCollider, which has the picture's size.
  static Ref<SpriteRenderer> MakeSticker(Ref<Object> parent, SpritePtr picture, Vec3 place,
                                         const Rules& rules);

  explicit Topping(const Rules& rules) : m_rules(rules) {}

  void Created() override;

 private:
  bool IsInside() const;
  void Carry();
  void Drop();

  Rules m_rules;
  Ref<SpriteRenderer> m_sprite;
  float m_lastPointerX = 0;
};

}  // namespace quillomar
