/*
 * Holds the storage and screenshot calls that need more than one step across the bridge. Saving
 * asks for the storage root, picks a free file name, writes the bytes and only then tells the
 * gallery about the file.
 */
#include "sdk_bridge/adapters/tovik_internal_adapter.h"

#include <fmt/chrono.h>

#include <ctime>

#include "engine/io/files.h"
#include "engine/render/graphics.h"

namespace quillomar {
namespace {

/// A second picture within the same second gets a number, so that the first is not lost.
std::string FreeFileIn(const std::string& folder) {
  const std::string stem =
      fmt::format("{}/{:%Y%m%d%H%M%S}", folder, fmt::localtime(std::time(nullptr)));
  std::string file = stem + ".png";
  std::error_code unreadable;
  // Tries stem.png, then stem_2.png, stem_3.png and so on. An error while looking counts as "not
  // there" and ends the loop, leaving the write to report it.
  for (int number = 2; std::filesystem::exists(file, unreadable); ++number) {
    file = fmt::format("{}_{}.png", stem, number);
  }
  return file;
}

}  // namespace

std::optional<std::string> TovikInternalAdapter::getSdcardPath() {
  const android::Value root = target().Call("getSdCardPath");
  // Null is checked by hand because Ask would turn it into "", which would look like a root.
  if (std::holds_alternative<std::monostate>(root)) return std::nullopt;
  return std::get<std::string>(root);
}

std::optional<std::string> TovikInternalAdapter::saveImageToAlbum(const std::string& dir,
                                                                  std::string_view data) {
  const std::optional<std::string> root = getSdcardPath();
  if (data.empty() || !root) return std::nullopt;
  const std::string file = FreeFileIn(*root + "/" + dir);
  if (const std::error_code failure = files::Write(file, data)) return std::nullopt;
  refreshDCIM(file);
  return file;
}

TexturePtr TovikInternalAdapter::getTexture2D() {
  return Texture::FromPixels(graphics::ReadScreen());
}

}  // namespace quillomar
