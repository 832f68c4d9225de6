/*
 * Makes GL textures from a source kept in memory, and drops them again without touching that
 * source. Load picks the path: a target becomes a blank texture with a framebuffer, while anything
 * else is read, converted and uploaded. Upload enlists the texture with the device, and Unload
 * delists it. A target that is unloaded loses what was painted on it and starts again from its
 * plain colour.
 */
#include "engine/render/gpu/texture_impl.h"

#include <GLES3/gl3.h>
// It needs the types of the one above.
#include <GLES2/gl2ext.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/texels.h"

namespace quillomar {
namespace {

/// For the bound texture of the bound target. False when the driver cannot draw into that format.
bool Reformat(GLenum format, int width, int height) {
  // OpenGL ES takes an unsized internal format only with the same pixel format, so `format` stands
  // twice.
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

void Texture::Impl::SetSource(Source source) {
  // Load returns early for a level that exists, so copies of the old source must go first.
  Unload();
  m_source = std::move(source);
  MarkChanged();
}

void Texture::Impl::MarkChanged() {
  // One counter serves all textures. It hands out 1 first, so 0 means never marked.
  static std::uint64_t last = 0;
  m_revision = ++last;
}

void Texture::Impl::MarkUsed() { m_lastUsed = clock::realTime(); }

bool Texture::Impl::Load(int level) {
  MarkUsed();
  if (m_levels[level]) return true;
  if (const Target* target = std::get_if<Target>(&m_source)) {
    LoadBlank(*target);
    return true;
  }

  gpu::Device::Get().MakeRoomFor(*this);
  Pixels pixels = ReadSource();
  // Nothing is enlisted yet at this point, so a failed load leaves the texture unloaded.
  if (pixels.rgba.empty()) return false;
  // This must read the pixels before the next statement moves them away.
  m_silhouette = gpu::Silhouette(pixels);
  Pixels texels = gpu::ToTexels(std::move(pixels));
  if (level == 0) {
    Upload(0, texels);
    return true;
  }
  // What shrinks at all often shrinks to nothing, and this way the file is decoded only once.
  for (int smaller = 1; smaller <= kSmallestLevel; ++smaller) {
    // A picture of 100 by 60 gives 50 by 30, 25 by 15 and 13 by 8. Level 0 stays unset, and asking
    // for it later reads the source again.
    texels = gpu::Halved(texels);
    Upload(smaller, texels);
  }
  return true;
}

void Texture::Impl::Unload() {
  // Lets the destructor of a texture that was never loaded make no GL calls.
  if (!m_device) return;
  glDeleteFramebuffers(1, &m_framebuffer);
  glDeleteTextures(kSmallestLevel + 1, m_levels.data());
  m_framebuffer = 0;
  m_levels = {};
  m_device->Delist(*this);
  m_device = nullptr;
}

void Texture::Impl::Bind(int level) const {
  glBindTexture(GL_TEXTURE_2D, m_levels[level]);
  const GLint wrap = m_owner.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Impl::BindAsTarget() const { glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer); }

Pixels Texture::Impl::Read() {
  // Only a loaded target has a framebuffer, and SetSource unloads before it swaps the source, so
  // the `std::get` below finds a Target.
  if (!m_framebuffer) return ReadSource();
  Pixels texels{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  BindAsTarget();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.rgba.data());
  return gpu::FromTexels(std::move(texels), ToRgba8(std::get<Target>(m_source).color));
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
    // The empty picture replaces the damaged file, so later reads return nothing without decoding
    // or logging again.
    m_source = Pixels{};
  }
  return {};
}

void Texture::Impl::LoadBlank(const Target& target) {
  m_silhouette = {width, height, gpu::OpacityOf(ToRgba8(target.color)[3])};
  // Upload sets m_device, which Fill needs below, and leaves the texture bound, as Reformat
  // expects.
  Upload(0, {width, height});
  glGenFramebuffers(1, &m_framebuffer);
  BindAsTarget();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_levels[0], 0);
  // If the driver cannot draw into BGRA, the storage is laid out once more as RGBA.
  if (target.blueFirst && !Reformat(GL_BGRA_EXT, width, height)) Reformat(GL_RGBA, width, height);
  m_device->Fill(Rect::Between({0, 0}, {width, height}), target.color);
}

void Texture::Impl::Upload(int level, const Pixels& texels) {
  // Load may upload several levels in a row, but the texture enlists only with the first.
  if (!m_device) {
    m_device = &gpu::Device::Get();
    m_device->Enlist(*this);
  }
  glGenTextures(1, &m_levels[level]);
  glBindTexture(GL_TEXTURE_2D, m_levels[level]);
  // Set first, this filter keeps the driver from putting memory aside for mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texels.width, texels.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texels.rgba.empty() ? nullptr : texels.rgba.data());
}

}  // namespace quillomar
