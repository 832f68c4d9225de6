#pragma once

#include <array>
#include <string>
#include <variant>

#include "engine/render/gpu/silhouette.h"
#include "engine/render/texture.h"

namespace quillomar {
namespace gpu {
class Device;
}

/// A texture's source, and the copies on the GPU that are made from it on demand. A level is the
/// picture halved that many times; a render texture has only level 0. Each is a texture by itself,
/// so an icon made of a big picture never takes up that picture's memory.
struct Texture::Impl {
  struct Nothing {};
  struct File {
    std::string bytes;
  };
  /// A render texture is all of this colour until it is loaded and painted on.
  struct Target {
    Color color;
    /// Keeps its channels in a window's order, if the driver can.
    bool blueFirst = false;
  };
  using Source = std::variant<Nothing, File, Pixels, Target>;

  static constexpr int kSmallestLevel = 3;

  explicit Impl(const Texture& owner) : m_owner(owner) {}
  ~Impl() { Unload(); }

  int width = 0, height = 0;

  const Source& source() const { return m_source; }
  void SetSource(Source source);
  bool isTarget() const { return std::holds_alternative<Target>(m_source); }
  /// Stands for what it shows now: no other texture has the same, and none ever had.
  std::uint64_t revision() const { return m_revision; }
  void MarkChanged();

  /// False when there is nothing to draw. What follows needs it loaded.
  bool Load(int level = 0);
  void Unload();
  void MarkUsed();
  double lastUsed() const { return m_lastUsed; }
  gpu::Silhouette& silhouette() { return m_silhouette; }
  /// Binds it to the active unit.
  void Bind(int level) const;
  void BindAsTarget() const;

  /// Loaded or not.
  Pixels Read();

 private:
  Pixels ReadSource();
  void LoadBlank(const Target& target);
  /// Without bytes, the contents are undefined.
  void Upload(int level, const Pixels& texels);

  const Texture& m_owner;
  Source m_source;
  std::uint64_t m_revision = 0;
  gpu::Silhouette m_silhouette;
  /// Null unless loaded.
  gpu::Device* m_device = nullptr;
  std::array<unsigned, kSmallestLevel + 1> m_levels{};
  unsigned m_framebuffer = 0;
  double m_lastUsed = 0;
};

}  // namespace quillomar
