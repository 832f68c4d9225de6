/*
 * Turns the description of one draw call into OpenGL state. LoadTextures puts the textures on the
 * GPU first; Apply then binds them, picks the program for the feature bits and sets blending and
 * the scissor, so that a draw call can follow at once. The vertices go a separate way, through
 * Device.
 */
#include "engine/render/gpu/draw_state.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/texture_impl.h"

namespace quillomar::gpu {
namespace {

GLenum ToGl(BlendFactor factor) {
  // The enum's value is the index, so the order here must follow BlendFactor. A value beyond the
  // table would read past its end.
  constexpr GLenum kInOrderOfCodes[] = {GL_ZERO,
                                        GL_ONE,
                                        GL_DST_COLOR,
                                        GL_SRC_COLOR,
                                        GL_ONE_MINUS_DST_COLOR,
                                        GL_SRC_ALPHA,
                                        GL_ONE_MINUS_SRC_COLOR,
                                        GL_DST_ALPHA,
                                        GL_ONE_MINUS_DST_ALPHA,
                                        GL_SRC_ALPHA_SATURATE,
                                        GL_ONE_MINUS_SRC_ALPHA};
  return kInOrderOfCodes[static_cast<int>(factor)];
}

}  // namespace

bool DrawState::LoadTextures() const {
  for (int unit = 0; unit < kUnitCount; ++unit) {
    // The level applies to the picture alone; coverage and mask load at level 0. Apply has to bind
    // the same levels that were loaded here.
    if (textures[unit] && !textures[unit]->impl().Load(unit == kPictureUnit ? level : 0))
      return false;
  }
  return true;
}

void DrawState::KeepTextures() const {
  for (const auto& texture : textures) {
    if (texture) texture->impl().MarkUsed();
  }
}

void DrawState::Apply() const {
  for (int unit = 0; unit < kUnitCount; ++unit) {
    if (!textures[unit]) continue;
    glActiveTexture(GL_TEXTURE0 + unit);
    textures[unit]->impl().Bind(unit == kPictureUnit ? level : 0);
  }
  Device::Get().program(features).Use(uniforms);

  // One and Zero together simply replace the target, which needs no blending. Shape::Trim arrives
  // at this pair for parts that are solid.
  if (source == BlendFactor::One && destination == BlendFactor::Zero) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(ToGl(source), ToGl(destination));
  }
  const glm::ivec2 corner(scissor.min()), size(scissor.size());
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace quillomar::gpu
