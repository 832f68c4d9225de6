#include "bench/floor.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/texture_impl.h"

namespace quillomar::bench {

Floor::Floor(Pixels picture) {
  m_state.features = gpu::kTextured;
  m_state.destination = BlendFactor::Zero;
  m_state.scissor = Rect::Between({0, 0}, {picture.width, picture.height});
  m_state.textures[gpu::kPictureUnit] = Texture::FromPixels(std::move(picture));
}

void Floor::DrawInto(Texture& target) const {
  static constexpr gpu::PackedVertex kCorners[] = {
      {{-1, -1}, {0, 0}}, {{1, -1}, {1, 0}}, {{-1, 1}, {0, 1}}, {{1, 1}, {1, 1}}};
  m_state.LoadTextures();
  target.impl().Load();
  target.impl().BindAsTarget();
  glViewport(0, 0, target.width(), target.height());
  gpu::Device::Get().SetVertices(kCorners);
  m_state.Apply();
  glDrawArrays(GL_TRIANGLE_STRIP, 0, std::size(kCorners));
}

}  // namespace quillomar::bench
