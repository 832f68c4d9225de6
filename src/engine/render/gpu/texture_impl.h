#pragma once

#include <string>
#include <variant>

#include "engine/render/gpu/silhouette.h"
#include "engine/render/texture.h"

namespace quillomar {
namespace gpu {
class Device;
}

/// A texture's source, and the copy on the GPU that is made from it on demand. That copy is
/// premultiplied and has its rows from the bottom.
struct Texture::Impl {
  struct Nothing {};
  struct File {
    std::string bytes;
  };
  /// A render texture is all of this colour until it is loaded and painted on.
  struct Target {
    Color color;
  };
  using Source = std::variant<Nothing, File, Pixels, Target>;

  explicit Impl(const Texture& owner) : m_owner(owner) {}
  ~Impl() { Unload(); }

  int width = 0, height = 0;

  const Source& source() const { return m_source; }
  void SetSource(Source source);
  bool isTarget() const { return std::holds_alternative<Target>(m_source); }

  /// False when there is nothing to draw. What follows needs it loaded.
  bool Load();
  void Unload();
  double lastUsed() const { return m_lastUsed; }
  gpu::Silhouette& silhouette() { return m_silhouette; }
  /// Binds it to the active unit, halved `level` times.
  void Bind(int level);
  void BindAsTarget();

  /// Loaded or not.
  Pixels Read();

 private:
  Pixels ReadSource();
  void Allocate(const std::uint8_t* rgba);

  const Texture& m_owner;
  Source m_source;
  gpu::Silhouette m_silhouette;
  /// Null unless loaded.
  gpu::Device* m_device = nullptr;
  unsigned m_id = 0, m_framebuffer = 0;
  bool m_hasMipmaps = false;
  double m_lastUsed = 0;
};

}  // namespace quillomar
