#pragma once

#include "engine/render/sprite_renderer.h"

namespace quillomar::Level1 {

/// A picture of a pan on the oven's body. The level puts the real pans away for the close-up of the
/// dials; their doubles grow with the oven meanwhile, so that it never looks empty.
class PanDouble : public Component {
 public:
  PanDouble(Ref<Object> pan, Ref<Object> oven) : m_pan(pan), m_oven(oven) {}

  void Created() override;
  void LateTick() override;

 private:
  Ref<Object> m_pan, m_oven;
  Ref<SpriteRenderer> m_tin, m_batter;
};

}  // namespace quillomar::Level1
