/*
 * Loads textures, sprites and sounds by path, and caches the textures and clips so that repeated
 * requests share them. Each loader looks in the cache, reads the file if need be, and reports a
 * problem through a set that silences repeats. A failed load leaves a null entry, so the next
 * request tries the disk again. UnloadUnused drops entries that only the cache still holds.
 */
#include "engine/io/resources.h"

#include <map>
#include <set>

#include "engine/core/app.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/io/sprite_sheet.h"

namespace quillomar::resources {
namespace {

struct Cache {
  std::map<std::string, TexturePtr> textures;
  std::map<std::string, AudioClipPtr> sounds;
  std::set<std::string> reported;
};

std::string FileOf(const std::string& path, const char* extension) {
  return (app::assetsFolder() / "resources").string() + "/" + path + extension;
}

// "kitchen/egg" gives "egg". Without a slash, npos + 1 wraps round to 0 and the whole path is the
// name.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void ReportOnce(const std::string& problem) {
  if (Service<Cache>().reported.insert(problem).second) log::Error(problem);
}

}  // namespace

TexturePtr LoadTexture(const std::string& path) {
  // A reference into the map, so the assignment below fills the cache entry itself.
  TexturePtr& texture = Service<Cache>().textures[path];
  if (texture && !texture->destroyed()) return texture;
  const std::string file = FileOf(path, ".png");
  auto bytes = files::Read(file);
  texture = bytes ? Texture::FromFileBytes(std::move(*bytes), NameOf(path)) : nullptr;
  // `bytes` still counts as filled after its content was moved away, so it tells a damaged file
  // from a missing one.
  if (!texture) ReportOnce((bytes ? "Damaged picture: " : "Missing picture: ") + file);
  return texture;
}

SpritePtr LoadSprite(const std::string& path, Vec2 pivot) {
  return Sprite::Whole(LoadTexture(path), pivot, kPixelsPerUnit);
}

std::vector<SpritePtr> LoadSprites(const std::string& path) {
  const SpritePtr whole = LoadSprite(path);
  if (!whole) return {};
  const std::string file = FileOf(path, ".xml");
  const auto description = files::Read(file);
  if (!description) return {whole};
  SpriteSheet sheet = ReadSpriteSheet(*description, whole->texture, kPixelsPerUnit);
  // A sheet with an error has no frames, so the caller then gets an empty list and not the whole
  // picture.
  if (!sheet.error.empty()) ReportOnce(file + ": " + sheet.error);
  return std::move(sheet.frames);
}

AudioClipPtr LoadSound(const std::string& path) {
  AudioClipPtr& clip = Service<Cache>().sounds[path];
  // The .ogg is preferred; the .wav is tried when that is missing or damaged.
  for (const char* extension : {".ogg", ".wav"}) {
    if (clip) break;
    const std::string file = FileOf(path, extension);
    if (auto bytes = files::Read(file)) {
      clip = AudioClip::FromFileBytes(std::move(*bytes), NameOf(path));
      if (!clip) ReportOnce("Damaged sound: " + file);
    }
  }
  if (!clip && Service<Cache>().reported.insert(path).second) {
    log::Warning("No sound at " + FileOf(path, ".ogg"));
  }
  return clip;
}

void UnloadUnused() {
  // A count of 1 is the cache's own reference, and 0 is the null entry of a failed load. Both go.
  const auto unused = [](const auto& entry) { return entry.second.use_count() <= 1; };
  std::erase_if(Service<Cache>().textures, unused);
  std::erase_if(Service<Cache>().sounds, unused);
  heap::Trim();
}

}  // namespace quillomar::resources
