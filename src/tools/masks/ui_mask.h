#pragma once

#include "tools/masks/clip_mask.h"

namespace quillomar {

/// The mask for materials of Shader::UIClip.
class UIMask : public ClipMask {
 public:
  UIMask() : ClipMask({0, 0, 100, 100}) {}

  void Clip() { SetOnMaterials("_UIClipRect", WorldOriginAndSize(maskSize)); }

  void Started() override { Clip(); }
  void LateTick() override { Clip(); }
};

}  // namespace quillomar
