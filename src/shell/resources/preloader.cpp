/*
 * Fills maps with pictures and reports once when the whole list has been dealt with. Start gives
 * each entry its own routine and picks its shelf. LoadAsset skips what that shelf already has, and
 * otherwise reads from the resource or the streaming folder. The routines share a counter that
 * tells which of them is last. A shelf only refers to its maps, so these, like the preloader
 * itself, must outlive the routines.
 */
#include "shell/resources/preloader.h"

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "shell/resources/res_manager.h"

namespace quillomar {
namespace {

using Type = PreloadAsset::Type;

bool IsSinglePicture(const PreloadAsset& asset) {
  return asset.type == Type::Sprite || asset.type == Type::Texture2D;
}

// A sheet from the resource folder is recognised by the texture that LoadSheet stores under its
// path. A streaming sheet always counts as absent.
bool IsPresent(const PreloadAsset& asset, PictureShelf shelf) {
  if (asset.type == Type::Sprite) return shelf.sprites.contains(asset.path);
  const bool storesTexture =
      asset.type == Type::Texture2D || asset.folder == PreloadAsset::Folder::Resources;
  return storesTexture && shelf.textures.contains(asset.path);
}

void LoadSheet(const std::string& path, PictureShelf shelf) {
  const std::vector<SpritePtr> frames = resources::LoadSprites(path);
  for (const SpritePtr& frame : frames) shelf.sprites[path + "/" + frame->name] = frame;
  // The frames share one texture, so the first frame's stands for the sheet. A sheet without
  // frames stores nothing.
  if (!frames.empty()) shelf.textures[path] = frames.front()->texture;
}

Routine LoadResource(PreloadAsset asset, PictureShelf shelf) {
  if (asset.type == Type::Sprites) co_return LoadSheet(asset.path, shelf);
  if (!IsSinglePicture(asset)) co_return;
  co_await resources::LoadingTurn();
  if (asset.type == Type::Sprite) {
    shelf.sprites[asset.path] = resources::LoadSprite(asset.path);
  } else {
    shelf.textures[asset.path] = resources::LoadTexture(asset.path);
  }
}

Routine LoadStreaming(PreloadAsset asset, PictureShelf shelf) {
  FileRequest request(ResManager::streamingAssetPath() + asset.path);
  co_await request.Done();
  // Only the resource manager cuts up the sheets of this folder.
  const TexturePtr texture = IsSinglePicture(asset) ? request.texture() : nullptr;
  if (!request.error().empty()) log::Error(request.error());
  // A failed entry leaves the maps alone, but LoadAsset still counts it.
  if (!texture) co_return;

  texture->wrap = asset.warpMode == PreloadAsset::Wrap::Repeat ? WrapMode::Repeat : WrapMode::Clamp;
  // A sprite's texture is stored as well, because Release destroys pictures through this map
  // alone.
  shelf.textures[asset.path] = texture;
  if (asset.type == Type::Sprite) {
    const SpritePtr sprite = Sprite::Whole(texture, asset.pivot);
    sprite->meshType = asset.meshType;
    shelf.sprites[asset.path] = sprite;
  }
}

}  // namespace

// It can be const because the members are references, and the maps behind them stay changeable.
void PictureShelf::Release() const {
  for (const auto& [path, texture] : textures) {
    if (texture) texture->Destroy();
  }
  sprites.clear();
  textures.clear();
}

void Preloader::Start(Component& owner, const std::vector<PreloadAsset>& assets,
                      PictureShelf loaded, PictureShelf cached, Callback onComplete) {
  if (assets.empty()) return onComplete();
  // The total must stand before the first routine starts, since each routine compares its count
  // with it.
  m_loadTotal = static_cast<int>(assets.size());
  for (const PreloadAsset& asset : assets) {
    owner.StartRoutine(LoadAsset(asset, asset.cache ? cached : loaded, onComplete));
  }
}

Routine Preloader::LoadAsset(PreloadAsset asset, PictureShelf shelf, Callback onComplete) {
  if (!IsPresent(asset, shelf)) {
    const auto load =
        asset.folder == PreloadAsset::Folder::Resources ? LoadResource : LoadStreaming;
    co_await load(asset, shelf);
  }
  // With three entries, the routines that count 1 and 2 end here, and the one that counts 3 goes
  // on to report.
  if (++m_loadIndex != m_loadTotal) co_return;
  co_await Seconds(0.1f);
  onComplete();
}

}  // namespace quillomar
