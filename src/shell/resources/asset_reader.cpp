/*
 * Loads an asset record from the engine's resources or from streaming files. Streaming files go
 * through Fetch, which leaves its result in m_file, and pictures then through Decode. A streaming
 * sheet takes two calls: Read keeps the description, and BuildSheet fetches the picture beside it
 * and cuts the frames. Success is set only once the record is filled, so an early return counts as
 * a failure.
 */
#include "shell/resources/asset_reader.h"

#include <algorithm>

#include "engine/io/resources.h"
#include "engine/io/sprite_sheet.h"

namespace quillomar {
namespace {

using AssetType = ResManager::AssetType;

constexpr float kPixelsPerUnit = 100;

}  // namespace

Routine AssetReader::Read() {
  return m_asset->path == ResManager::AssetPath::Resources ? ReadResource() : ReadStreaming();
}

Routine AssetReader::ReadResource() {
  ResManager::Asset& asset = *m_asset;
  if (asset.type == AssetType::Sprites) {
    for (const SpritePtr& frame : resources::LoadSprites(asset.url)) {
      asset.sprites[frame->name] = frame;
    }
    m_succeeded = !asset.sprites.empty();
    if (!m_succeeded) m_error = "ResManager>>>>> Load error :" + asset.url;
    co_return;
  }

  co_await resources::LoadingTurn();
  asset.texture = resources::LoadTexture(asset.url);
  if (asset.type == AssetType::Sprite) asset.sprite = resources::LoadSprite(asset.url);
  // A texture's record is stored even when it is empty.
  m_succeeded = asset.type == AssetType::Texture2D || asset.sprite;
}

Routine AssetReader::ReadStreaming() {
  ResManager::Asset& asset = *m_asset;
  co_await Fetch(asset.url);
  if (asset.type == AssetType::Sprites) {
    if (asset.url.find(".xml") == std::string::npos) {
      m_error = "Not a sheet description: " + asset.url;
    } else {
      // Copied because BuildSheet's own Fetch overwrites m_file. After a failed fetch it stays
      // empty, so hasSheetToBuild is false and the error from Fetch stands.
      m_description = m_file;
    }
    co_return;
  }

  asset.texture = Decode();
  if (!asset.texture) co_return;
  // "cakes/a.png" gives "a.png". Without a slash, rfind gives npos, adding 1 wraps to 0, and the
  // whole url is the name.
  asset.texture->name = asset.url.substr(asset.url.rfind('/') + 1);
  if (asset.type == AssetType::Sprite) {
    asset.sprite = Sprite::Whole(asset.texture);
    asset.sprite->meshType = asset.meshType;
  } else {
    asset.texture->wrap = asset.warpMode;
  }
  m_succeeded = true;
}

Routine AssetReader::BuildSheet() {
  ResManager::Asset& asset = *m_asset;
  // The picture lies beside the description under the same name: "cakes/a.xml" leads to
  // "cakes/a.png".
  co_await Fetch(asset.url.substr(0, asset.url.rfind(".xml")) + ".png");
  const TexturePtr picture = Decode();
  if (!picture) co_return;

  // Only pictures are stored back to front: a description reads the same under either name.
  const SpriteSheet sheet = ReadSpriteSheet(m_description->bytes, picture, kPixelsPerUnit);
  if (!sheet.error.empty()) {
    m_error = m_description->url + ": " + sheet.error;
    co_return;
  }
  asset.texture = picture;
  for (const SpritePtr& frame : sheet.frames) {
    // Done before the name becomes the key, so a frame "top/red" has to be looked up as "top_red".
    std::ranges::replace(frame->name, '/', '_');
    frame->meshType = asset.meshType;
    asset.sprites[frame->name] = frame;
  }
  m_succeeded = true;
}

Routine AssetReader::Fetch(std::string path) {
  m_file.reset();
  for (int attempt = 0; attempt < 2 && !m_file; ++attempt) {
    // The first attempt uses the form that m_reversedFirst asks for and the second the other one.
    // With true the order is reversed, plain; with false it is plain, reversed.
    const bool reversed = m_reversedFirst == (attempt == 0);
    const std::string url = ResManager::streamingAssetPath() + path + (reversed ? ".txt" : "");
    const FileRequest request(url);
    co_await request.Done();
    // A successful second attempt clears the error of the first. If both fail, the second one's
    // error remains.
    m_error = request.error();
    if (m_error.empty()) m_file = File{url, request.bytes(), reversed};
  }
}

TexturePtr AssetReader::Decode() {
  // Fetch has already set the error in this case.
  if (!m_file) return nullptr;
  const TexturePtr texture = Texture::FromFileBytes(
      m_file->reversed ? ResManager::ReverseBytes(m_file->bytes) : m_file->bytes);
  if (!texture) m_error = "Damaged picture: " + m_file->url;
  return texture;
}

}  // namespace quillomar
