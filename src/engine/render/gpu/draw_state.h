#pragma once

#include <array>
#include <memory>

#include "engine/render/gpu/program.h"
#include "engine/render/material.h"

namespace quillomar::gpu {

/// All that one draw call needs besides its triangles.
struct DrawState {
  unsigned features = 0;
  Uniforms uniforms;
  std::array<std::shared_ptr<const Texture>, kUnitCount> textures;
  /// How many times the picture is halved before it is filtered.
  int level = 0;
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSrcAlpha;
  /// In whole pixels of the target.
  Rect scissor;

  /// Whether a clear pixel of the picture leaves the target as it is, and an opaque one hides it.
  bool blendsNormally() const {
    return source == BlendFactor::One && destination == BlendFactor::OneMinusSrcAlpha;
  }
  /// False when one of them has nothing to draw.
  bool LoadTextures() const;
  /// Counts as a use of the textures, without loading any.
  void KeepTextures() const;
  /// Sets up the context. The textures must be loaded.
  void Apply() const;

  bool operator==(const DrawState&) const = default;
};

}  // namespace quillomar::gpu
