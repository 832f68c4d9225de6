#pragma once

#include "engine/render/gpu/draw_state.h"

namespace quillomar::bench {

/// The least that a frame can cost: one opaque picture over the whole window, texel for pixel,
/// unblended and in a single draw call, with none of the engine's sorting and trimming.
class Floor {
 public:
  explicit Floor(Pixels picture);
  void Draw() const;

 private:
  gpu::DrawState m_state;
};

}  // namespace quillomar::bench
