#pragma once

#include "tools/masks/clip_mask.h"

namespace quillomar {

/// The mask for materials of Shader::UIClip.
class UIMask : public ClipMask {
 public:
  UIMask() : ClipMask({0, 0, 100, 100}) {}

  void Clip() {
    m_rect = WorldOriginAndSize(maskSize);
    SetOnMaterials("_UIClipRect", m_rect);
  }

  void Started() override { Clip(); }
  void LateTick() override { Clip(); }

 private:
  Vec4 m_rect{0};
};

}  // namespace quillomar
