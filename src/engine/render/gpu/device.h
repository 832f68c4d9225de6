#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/render/gpu/program.h"
#include "engine/render/rgba8.h"
#include "engine/render/texture.h"

namespace quillomar::gpu {

struct PackedVertex {
  Vec2 position;
  Vec2 uv;
  Rgba8 color;
};

/// All that this run of the engine keeps on the GPU.
class Device {
 public:
  /// Takes the hidden context, unless the platform has given one.
  static Device& Get();
  /// From now on the platform's context is the one.
  static void UseCurrentContext();
  ~Device();

  void BindWindow();
  /// Copies a loaded render texture into the window, pixel for pixel and upside down.
  void CopyToWindow(const Texture& picture, glm::ivec2 corner);
  /// Replaces a rectangle of the bound target, in pixels.
  void Fill(const Rect& area, Color color);
  const Program& program(unsigned features);
  /// The triangles that the next draw calls count into, from -1 to 1 across the viewport.
  void SetVertices(std::span<const PackedVertex> vertices);

  /// A texture that is on the GPU is listed here, so that it can be taken off in time.
  void Enlist(Texture::Impl& texture) { m_textures.push_back(&texture); }
  void Delist(Texture::Impl& texture) { std::erase(m_textures, &texture); }
  /// Frees the GPU's copy of pictures that have not been drawn for some seconds.
  void UnloadIdleTextures();
  /// Before a background loads, frees the pictures that this frame has not drawn, without waiting.
  void MakeRoomFor(const Texture::Impl& newcomer);

 private:
  bool m_hasContext = false;
  unsigned m_vertexBuffer = 0;
  std::map<unsigned, Program> m_programs;
  std::vector<Texture::Impl*> m_textures;
};

}  // namespace quillomar::gpu
