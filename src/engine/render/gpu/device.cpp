/*
 * Holds the OpenGL state that drawing shares: the context, the shader programs, one vertex buffer
 * and the list of loaded textures. Get supplies a hidden context if none was announced, while
 * programs and the buffer are made on first use. Textures are unloaded when a large picture
 * arrives or when they have gone unused for a while.
 */
#include "engine/render/gpu/device.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/render/gpu/hidden_context.h"
#include "engine/render/gpu/texture_impl.h"

namespace quillomar::gpu {
namespace {

/// Longer than the pauses of a blink or a hint, shorter than a step of the game.
constexpr double kIdleSeconds = 4;

/// Plain colours, pictures and paintings.
constexpr unsigned kEverydayFeatures[] = {0, kTextured, kTextured | kCutOff,
                                          kTextured | kCutOff | kRevealed};

/// Such a picture fills the stage, so a new one means a new screen.
bool IsBackground(const Texture::Impl& texture) {
  // A picture of 1600 by 1000 counts, one of 1280 by 720 does not.
  return !texture.isTarget() && texture.width * texture.height > 1'500'000;
}

void Describe(Attribute attribute, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1. The
  // offset refers to the buffer bound at this moment, so SetVertices binds it first.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(PackedVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

Device& Device::Get() {
  Device& device = Service<Device>();
  if (!device.m_hasContext) UseHiddenContext();
  device.m_hasContext = true;
  return device;
}

// Has to come before the first Get, which would otherwise set up the hidden context.
void Device::UseCurrentContext() { Service<Device>().m_hasContext = true; }

Device::~Device() {
  while (!m_textures.empty()) m_textures.back()->Unload();
  if (m_vertexBuffer) glDeleteBuffers(1, &m_vertexBuffer);
}

void Device::BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void Device::CopyToWindow(const Texture& picture, glm::ivec2 corner) {
  const glm::ivec2 size(picture.size()), end = corner + size;
  picture.impl().BindAsTarget();
  // Only the drawing side moves to the window, so the picture stays bound as the source.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor would clip the copy as well, and Fill leaves it switched on.
  glDisable(GL_SCISSOR_TEST);
  // The target's top and bottom are swapped, which flips the picture: with a height of 100 and a
  // corner at y = 20, its row 0 lands at the 120 end.
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, end.y, end.x, corner.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void Device::Fill(const Rect& area, Color color) {
  const glm::ivec2 corner(area.min()), size(area.size());
  const auto [r, g, b, a] = Premultiplied(color);
  // glClear ignores the viewport but obeys the scissor, which confines the colour to the area.
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
}

const Program& Device::program(unsigned features) {
  if (!m_programs.contains(features)) {
    // The compiler takes up some 10 MB, so it does the everyday programs at one go and is let go.
    for (const unsigned everyday : kEverydayFeatures) {
      // Four sets of features, each with and without tint, make eight programs. Those that exist
      // already are not compiled again.
      for (const unsigned mix : {everyday, everyday | kTinted}) m_programs.try_emplace(mix, mix);
    }
    m_programs.try_emplace(features, features);
    // Only a hint that frees resources: OpenGL brings the compiler back if an unusual set of
    // features is asked for later.
    glReleaseShaderCompiler();
  }
  return m_programs.at(features);
}

void Device::SetVertices(std::span<const PackedVertex> vertices) {
  if (!m_vertexBuffer) glGenBuffers(1, &m_vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  Describe(kPositionAttribute, 2, GL_FLOAT, offsetof(PackedVertex, position));
  Describe(kUvAttribute, 2, GL_FLOAT, offsetof(PackedVertex, uv));
  Describe(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
}

void Device::MakeRoomFor(const Texture::Impl& newcomer) {
  if (!IsBackground(newcomer)) return;
  for (Texture::Impl* texture : std::vector(m_textures)) {
    // Textures whose last use bears the current time stay, as do render targets.
    if (!texture->isTarget() && texture->lastUsed() < clock::realTime()) texture->Unload();
  }
}

void Device::UnloadIdleTextures() {
  const double cutoff = clock::realTime() - kIdleSeconds;
  for (Texture::Impl* texture : std::vector(m_textures)) {
    // At time 10 the cutoff is 6: a texture last used at 5.9 goes, one used at 6 stays.
    if (!texture->isTarget() && texture->lastUsed() < cutoff) texture->Unload();
  }
}

}  // namespace quillomar::gpu
