#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu/shape.h"

namespace quillomar::gpu {

/// Remembers what each cell of a target was drawn from. Most of a frame is the same as the one
/// before, and need not be drawn again.
class Changes {
 public:
  /// Takes what the target is to show next, from back to front. Answers with a cover that hides
  /// the cells that show it already. A shape that cannot be cut is hidden wholly or not at all.
  Cover Compare(const Rect& viewport, Color background, std::span<const Shape> shapes);

 private:
  /// For each cell, a fingerprint of all that touches it, in order.
  std::vector<std::uint64_t> m_cells;
};

}  // namespace quillomar::gpu
