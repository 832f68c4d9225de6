/*
 * Opens fonts on demand, measures text with them and turns it into white pictures. Width and
 * Render share one Fonts service, which keeps a font for each pixel size, bold and italic. Width
 * measures at one fixed size and scales the result, while Render uses the size that the display
 * needs and scales its rectangle back to canvas units.
 */
#include "engine/ui/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace quillomar::font {
namespace {

constexpr int kMeasuringSize = 128;

class Fonts {
 public:
  Fonts() { TTF_Init(); }
  ~Fonts() {
    // Fonts must be closed before TTF_Quit shuts down the library that they belong to.
    for (const auto& [key, font] : m_open) TTF_CloseFont(font);
    TTF_Quit();
  }

  /// Null when the file is missing or damaged.
  TTF_Font* Get(const Face& face, int pixels) {
    const std::tuple key{pixels, face.bold, face.italic};
    if (const auto found = m_open.find(key); found != m_open.end()) return found->second;
    // One failed load stops all later ones, whatever the face or size, so the error is logged
    // once. Fonts opened before it are still found above.
    if (m_failed) return nullptr;
    // Bold has its own file, because thickened regular letters run into each other.
    const char* file = face.bold ? "andika_bold.ttf" : "andika.ttf";
    const std::string path = (app::assetsFolder() / "fonts" / file).string();
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    if (!font) {
      m_failed = true;
      log::Error(fmt::format("Cannot load the font {}: {}", path, TTF_GetError()));
      return nullptr;
    }
    // Unhinted letters grow evenly, so a width measured at one size holds at every other.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    TTF_SetFontStyle(font, face.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    return m_open[key] = font;
  }

 private:
  std::map<std::tuple<int, bool, bool>, TTF_Font*> m_open;
  bool m_failed = false;
};

/// SDL2_ttf's blended surfaces are 32 bits a pixel, with the alpha on top.
Pixels WhiteWithAlphaOf(const SDL_Surface& surface) {
  Pixels pixels = Pixels::Filled(surface.w, surface.h, kWhite);
  const auto* source = static_cast<const Uint32*>(surface.pixels);
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      // The pitch is in bytes and may include padding, so a row starts at pitch / 4 pixels, not at
      // the width.
      pixels.rgba[(y * surface.w + x) * 4 + 3] = source[y * surface.pitch / 4 + x] >> 24;
    }
  }
  return pixels;
}

}  // namespace

float Width(const std::string& text, const Face& face) {
  TTF_Font* font = Service<Fonts>().Get(face, kMeasuringSize);
  int width = 0;
  if (font) TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  // A text 640 pixels wide at size 128 is 640 * 32 / 128 = 160 units wide at size 32.
  return static_cast<float>(width) * static_cast<float>(face.size) / kMeasuringSize;
}

Lettering Render(const std::string& text, const Face& face, float pixelsPerUnit) {
  // Rounded up to a whole font size: 32 units at 1.3 pixels each make 41.6, so 42 pixels are
  // rendered and each counts as 32 / 42 units.
  const float pixelSize = std::ceil(static_cast<float>(face.size) * pixelsPerUnit);
  if (pixelSize < 1) return {};
  TTF_Font* font = Service<Fonts>().Get(face, static_cast<int>(pixelSize));
  if (!font) return {};
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};

  const float unitsPerPixel = static_cast<float>(face.size) / pixelSize;
  const int ascent = TTF_FontAscent(font);
  // With y upwards and the baseline at 0, an ascent of 40 and a height of 50 span -10 to 40
  // pixels.
  return {Texture::FromPixels(WhiteWithAlphaOf(*surface), text),
          Rect::Between(Vec2(0, ascent - surface->h) * unitsPerPixel,
                        Vec2(surface->w, ascent) * unitsPerPixel)};
}

}  // namespace quillomar::font
