#pragma once

#include "engine/render/pixels.h"
#include "engine/render/rgba8.h"

/// Texels are pixels as the GPU keeps them: premultiplied, with their rows from the bottom.
namespace quillomar::gpu {

void FlipRows(Pixels& pixels);
Pixels ToTexels(Pixels pixels);
/// A clear texel has lost its colour, and gets that of `ground`.
Pixels FromTexels(Pixels texels, Rgba8 ground);
/// Averages each square of four. The driver could, but its first time stalls a frame by 100 ms.
Pixels Halved(const Pixels& texels);

}  // namespace quillomar::gpu
