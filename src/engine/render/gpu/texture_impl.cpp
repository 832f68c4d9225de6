#include "engine/render/gpu/texture_impl.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/gpu/device.h"

namespace quillomar {
namespace {

void FlipRows(Pixels& pixels) {
  const auto row = [&](int y) { return pixels.rgba.begin() + 4 * y * pixels.width; };
  for (int y = 0; y < pixels.height / 2; ++y) {
    std::swap_ranges(row(y), row(y + 1), row(pixels.height - 1 - y));
  }
}

void Premultiply(Pixels& pixels) {
  for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int c = 0; c < 3; ++c) pixel[c] = (pixel[c] * alpha + 127) / 255;
  }
}

/// A clear pixel has lost its colour, and gets that of `ground`.
void Straighten(Pixels& pixels, Rgba8 ground) {
  for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int c = 0; c < 3; ++c) {
      pixel[c] = alpha == 0 ? ground[c] : std::min((pixel[c] * 255 + alpha / 2) / alpha, 255);
    }
  }
}

}  // namespace

void Texture::Impl::SetSource(Source source) {
  Unload();
  m_source = std::move(source);
}

bool Texture::Impl::Load() {
  m_lastUsed = clock::realTime();
  if (m_device) return true;
  if (const Target* target = std::get_if<Target>(&m_source)) {
    m_silhouette = {width, height, gpu::OpacityOf(ToRgba8(target->color)[3])};
    Allocate(nullptr);
    BindAsTarget();
    const Color color = Premultiplied(target->color);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
  }
  Pixels pixels = ReadSource();
  if (pixels.rgba.empty()) return false;
  m_silhouette = gpu::Silhouette(pixels);
  Premultiply(pixels);
  FlipRows(pixels);
  Allocate(pixels.rgba.data());
  return true;
}

void Texture::Impl::Unload() {
  if (!m_device) return;
  glDeleteFramebuffers(1, &m_framebuffer);
  glDeleteTextures(1, &m_id);
  m_id = m_framebuffer = 0;
  m_hasMipmaps = false;
  m_device->Delist(*this);
  m_device = nullptr;
}

void Texture::Impl::Bind(int level) {
  glBindTexture(GL_TEXTURE_2D, m_id);
  if (level > 0 && !m_hasMipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    m_hasMipmaps = true;
  }
  // Choosing the level here spares the shader working it out for every pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
  const GLint wrap = m_owner.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Impl::BindAsTarget() {
  if (m_framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glGenFramebuffers(1, &m_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_id, 0);
}

Pixels Texture::Impl::Read() {
  if (!isTarget() || !m_device) return ReadSource();
  Pixels pixels{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  BindAsTarget();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  FlipRows(pixels);
  Straighten(pixels, ToRgba8(std::get<Target>(m_source).color));
  return pixels;
}

Pixels Texture::Impl::ReadSource() {
  if (const Pixels* pixels = std::get_if<Pixels>(&m_source)) return *pixels;
  if (const Target* target = std::get_if<Target>(&m_source)) {
    return Pixels::Filled(width, height, target->color);
  }
  if (const File* file = std::get_if<File>(&m_source)) {
    std::optional<Pixels> pixels = Pixels::Decode(file->bytes);
    if (pixels && pixels->width == width && pixels->height == height) return std::move(*pixels);
    log::Error("The picture " + m_owner.name + " is damaged");
    m_source = Pixels{};
  }
  return {};
}

void Texture::Impl::Allocate(const std::uint8_t* rgba) {
  m_device = &gpu::Device::Get();
  m_device->Enlist(*this);
  glGenTextures(1, &m_id);
  glBindTexture(GL_TEXTURE_2D, m_id);
  // With this filter the driver sets no memory aside for mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace quillomar
