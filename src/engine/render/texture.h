#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/pixels.h"

namespace quillomar {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class WrapMode { Repeat, Clamp };

/// A picture to draw with, filtered bilinearly. It lives as long as something refers to it, and may
/// outlive the engine, though a render texture then loses what was painted. A file stays compressed
/// until it is drawn.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static TexturePtr FromPixels(Pixels pixels, std::string name = "");
  /// From the bytes of a PNG or JPEG file; null when they are damaged.
  static TexturePtr FromFileBytes(std::string bytes, std::string name = "");
  /// A render texture, clear at first.
  static TexturePtr CreateTarget(int width, int height);
  ~Texture();

  std::string name;
  WrapMode wrap = WrapMode::Clamp;

  int width() const;
  int height() const;
  Vec2 size() const { return {width(), height()}; }

  /// Frees the picture now, whoever still refers to it. It draws as nothing from then on.
  void Destroy();
  bool destroyed() const;
  static std::size_t liveCount();

  /// Slow: it decodes the file again or waits for the GPU.
  Pixels ReadPixels() const;

  // For render textures.
  /// The contents are lost.
  void Resize(int width, int height);
  void Clear(Color color);
  /// Replaces the contents with `source`, stretched to fit.
  void CopyFrom(const Texture& source);

  struct Impl;
  Impl& impl() const { return *m_impl; }

 private:
  Texture();
  static TexturePtr Create(std::string name, int width, int height);

  std::unique_ptr<Impl> m_impl;
};

}  // namespace quillomar
