/*
 * Makes textures from pixels, picture files or as render targets, and keeps what each one holds as
 * the source of its Impl. Create sets the name and size, then the factory sets the source. A
 * source of Nothing is what marks a texture as destroyed.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/render/gpu/texture_impl.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/picture_file.h"

namespace quillomar {
namespace {

std::size_t liveTextures = 0;

}  // namespace

Texture::Texture() : m_impl(std::make_unique<Impl>(*this)) { ++liveTextures; }
Texture::~Texture() { Destroy(); }

TexturePtr Texture::Create(std::string name, int width, int height) {
  // The constructor is private and std::make_shared could not call it.
  TexturePtr texture(new Texture());
  texture->name = std::move(name);
  texture->m_impl->width = width;
  texture->m_impl->height = height;
  return texture;
}

TexturePtr Texture::FromPixels(Pixels pixels, std::string name) {
  TexturePtr texture = Create(std::move(name), pixels.width, pixels.height);
  texture->m_impl->SetSource(std::move(pixels));
  return texture;
}

TexturePtr Texture::FromFileBytes(std::string bytes, std::string name) {
  // Inspecting comes first, so that damaged bytes return null before a texture is made or counted.
  const std::optional<PictureSize> size = InspectPictureFile(bytes);
  if (!size) return nullptr;
  TexturePtr texture = Create(std::move(name), size->width, size->height);
  texture->m_impl->SetSource(Impl::File{std::move(bytes)});
  return texture;
}

TexturePtr Texture::CreateTarget(int width, int height) {
  // A target has at least one pixel each way: 0 by -5 becomes 1 by 1.
  TexturePtr texture = Create("", std::max(width, 1), std::max(height, 1));
  texture->m_impl->SetSource(Impl::Target{kClear});
  return texture;
}

int Texture::width() const { return m_impl->width; }
int Texture::height() const { return m_impl->height; }

void Texture::Destroy() {
  // The destructor comes here too, so a texture destroyed by hand must not be counted off twice.
  if (destroyed()) return;
  m_impl->SetSource(Impl::Nothing{});
  --liveTextures;
}

bool Texture::destroyed() const { return std::holds_alternative<Impl::Nothing>(m_impl->source()); }
std::size_t Texture::liveCount() { return liveTextures; }

Pixels Texture::ReadPixels() const { return m_impl->Read(); }

void Texture::Resize(int width, int height) {
  if (!m_impl->isTarget()) return;
  Clear(kClear);
  m_impl->width = std::max(width, 1);
  m_impl->height = std::max(height, 1);
}

void Texture::Clear(Color color) {
  if (m_impl->isTarget()) m_impl->SetSource(Impl::Target{color});
}

void Texture::CopyFrom(const Texture& source) {
  // Copying a texture onto itself would clear the picture before it is painted.
  if (&source == this) return;
  Clear(kClear);
  Mesh quad;
  quad.AddQuad(Rect::Between({0, height()}, {width(), 0}));
  PaintInto(*this, quad, &source, Material(Shader::Sprite));

  // Knowing that a painting is solid saves drawing what lies behind it.
  const Rect all = Rect::Between({0, 0}, source.size());
  // The silhouette is read only once Load has succeeded. The quad covers the whole target, so a
  // source that is solid all over makes the target solid too.
  if (source.impl().Load() && source.impl().silhouette().In(all) == gpu::Opacity::Solid) {
    m_impl->silhouette() = {width(), height(), gpu::Opacity::Solid};
  }
}

}  // namespace quillomar
