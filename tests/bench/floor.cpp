/*
 * Keeps a picture as a ready draw state and paints it over the window as a strip of two triangles.
 */
#include "bench/floor.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/device.h"

namespace quillomar::bench {

Floor::Floor(Pixels picture) {
  m_state.features = gpu::kTextured;
  m_state.destination = BlendFactor::Zero;
  // Besides clipping, this keeps the picture's size for the viewport in Draw, so it is read before
  // the picture is moved away.
  m_state.scissor = Rect::Between({0, 0}, {picture.width, picture.height});
  m_state.textures[gpu::kPictureUnit] = Texture::FromPixels(std::move(picture));
}

void Floor::Draw() const {
  static constexpr gpu::PackedVertex kCorners[] = {
      {{-1, -1}, {0, 0}}, {{1, -1}, {1, 0}}, {{-1, 1}, {0, 1}}, {{1, 1}, {1, 1}}};
  m_state.LoadTextures();
  gpu::Device::Get().BindWindow();
  const glm::ivec2 size(m_state.scissor.size());
  glViewport(0, 0, size.x, size.y);
  gpu::Device::Get().SetVertices(kCorners);
  m_state.Apply();
  glDrawArrays(GL_TRIANGLE_STRIP, 0, std::size(kCorners));
}

}  // namespace quillomar::bench
