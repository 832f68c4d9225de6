/*
 * Decodes and encodes pictures through SDL_image, and fills, samples and crops them directly.
 * Decoding ends in RGBA rows without padding, whatever surface SDL returned. Encoding lays a
 * surface over the existing bytes and gathers the output in a string. Rows are stored from the top
 * while points and rectangles count from the bottom, so At and Cropped turn y around.
 */
#include "engine/render/pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/render/picture_file.h"
#include "engine/render/rgba8.h"

namespace quillomar {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface over the picture's own bytes, for SDL to read.
Surface ViewOf(const Pixels& pixels) {
  // SDL neither copies nor frees these bytes, so the surface must not outlive `pixels`.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()),
                                             pixels.width, pixels.height, 32, pixels.width * 4,
                                             SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

/// What `save` writes to the stream that it is given; empty when it fails.
template <class Save>
std::string Collect(Save save) {
  std::string bytes;
  // The stream lives on the stack and has no close function, so `save` must leave it open; both
  // callers pass 0 for that.
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL takes a smaller count than it asked for as a failed write.
    return count;
  };
  // The encoders only ever ask where they are.
  stream.seek = [](SDL_RWops* self, Sint64, int) {
    // Writes only append, so the position is the length so far.
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  return save(&stream) == 0 ? bytes : "";
}

/// Every background comes this way, and SDL's own conversion takes longer than the decoding.
Pixels FromOpaque(const SDL_Surface& rgb) {
  // Filling with 255 settles every alpha beforehand, and the loop copies just the three colours.
  Pixels pixels{rgb.w, rgb.h, std::vector<std::uint8_t>(std::size_t{4} * rgb.w * rgb.h, 255)};
  std::uint8_t* to = pixels.rgba.data();
  for (int y = 0; y < rgb.h; ++y) {
    // Rows may be padded: 5 pixels need 15 bytes, but the pitch can be 16.
    const auto* from = static_cast<const std::uint8_t*>(rgb.pixels) + y * rgb.pitch;
    for (int x = 0; x < rgb.w; ++x, from += 3, to += 4) std::memcpy(to, from, 3);
  }
  return pixels;
}

}  // namespace

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
  // The JPEG decoder would fill in the missing part of a truncated file without a word.
  if (!InspectPictureFile(bytes)) return std::nullopt;
  // The 1 has SDL_image free the stream, even on failure. The stream reads `bytes` in place.
  Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                  SDL_FreeSurface);
  // A colour key marks transparent pixels, which the opaque path would lose, so such a surface is
  // converted instead.
  if (surface && surface->format->format == SDL_PIXELFORMAT_RGB24 &&
      !SDL_HasColorKey(surface.get())) {
    return FromOpaque(*surface);
  }
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion finishes before reset frees the old surface. If it fails, the surface is null
    // and the next check catches it.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
  // Copying in one block needs rows without padding. SDL pads to a multiple of four bytes, which
  // four-byte pixels already fill.
  return Pixels{surface->w, surface->h, {first, first + surface->pitch * surface->h}};
}

Pixels Pixels::Filled(int width, int height, Color color) {
  // Negative sizes become 0 and give an empty picture.
  Pixels pixels{std::max(width, 0), std::max(height, 0)};
  pixels.rgba.resize(std::size_t{4} * pixels.width * pixels.height);
  const Rgba8 value = ToRgba8(color);
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) std::memcpy(&pixels.rgba[i], &value, 4);
  return pixels;
}

Color Pixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
  // In a picture 10 high, y = 0 reads stored row 9.
  const std::uint8_t* pixel = &rgba[std::size_t{4} * ((height - 1 - y) * width + x)];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

Pixels Pixels::Cropped(Rect rect) const {
  const Vec2 corner = glm::round(rect.min());
  // Corner and size are rounded apart, so the size does not vary with the position: 10.4 wide at x
  // = 0.3 covers 0 to 10, where rounding the right edge would give 11.
  const Rect kept = Rect::Between(corner, corner + glm::round(rect.size()))
                        .Intersection(Rect::Between({0, 0}, {width, height}));
  if (kept.empty()) return {};
  Pixels part{static_cast<int>(kept.width), static_cast<int>(kept.height)};
  part.rgba.reserve(std::size_t{4} * part.width * part.height);
  const int left = static_cast<int>(kept.x);
  // With a height of 100, a rectangle from y = 10 to 30 takes stored rows 70 to 89.
  const int top = height - static_cast<int>(kept.max().y);
  for (int row = top; row < top + part.height; ++row) {
    const auto first = rgba.begin() + 4 * (row * width + left);
    part.rgba.insert(part.rgba.end(), first, first + 4 * part.width);
  }
  return part;
}

std::string Pixels::EncodePng() const {
  if (rgba.empty()) return "";
  return Collect([&](SDL_RWops* out) { return IMG_SavePNG_RW(ViewOf(*this).get(), out, 0); });
}

std::string Pixels::EncodeJpeg(int quality) const {
  if (rgba.empty()) return "";
  Pixels onWhite = *this;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    for (std::size_t c = i; c < i + 3; ++c) {
      // Blends over white, since JPEG has no alpha: black at alpha 128 becomes 127, and at alpha 0
      // it becomes 255.
      onWhite.rgba[c] = 255 - (255 - rgba[c]) * rgba[i + 3] / 255;
    }
  }
  return Collect(
      [&](SDL_RWops* out) { return IMG_SaveJPG_RW(ViewOf(onWhite).get(), out, 0, quality); });
}

}  // namespace quillomar
