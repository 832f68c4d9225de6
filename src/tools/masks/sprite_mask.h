#pragma once

#include "tools/masks/clip_mask.h"

namespace quillomar {

/// The mask for materials of Shader::RectClip.
class SpriteMask : public ClipMask {
 public:
  SpriteMask() : ClipMask({0, 0, 1, 1}) {}

  /// Has no effect on this mask.
  bool isTextureMask = false;
  /// Off, the clip stays as it was at the start until UpdateClip is called.
  bool updateAlways = true;

  void UpdateClip() {
    m_ClipRect = WorldCorners(maskSize);
    SetOnMaterials("_MaskClip", m_ClipRect);
  }

  void Started() override { UpdateClip(); }
  void LateTick() override {
    if (updateAlways) UpdateClip();
  }

 private:
  Vec4 m_ClipRect{0};
};

}  // namespace quillomar
