#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "shell/resources/preloader.h"

namespace quillomar {

/// What every scene's page does: it preloads its pictures, starts its music, and releases the
/// pictures when it goes.
class BasePageManager : public Component {
 public:
  using Asset = PreloadAsset;
  using AssetPath = Asset::Folder;
  using AssetType = Asset::Type;
  using Wrap = Asset::Wrap;

  /// Shared by all pages, and emptied whenever one of them goes.
  static inline SpriteMap loadedSprite;
  static inline TextureMap loadedTexture2D;
  /// The entries marked `cache`, which survive scene changes.
  static inline SpriteMap cachedSprite;
  static inline TextureMap cachedTexture2D;

  /// May be null.
  AudioClipPtr bgMusic;
  std::vector<Asset> preLoadTextures;

  virtual void StartPreLoad();
  virtual void PreLoadComplete();
  virtual void displayPreLoadTextures() {}

  /// Puts `assets` ahead of the preload list.
  void AddPreloadAssets(const std::vector<Asset>& assets);
  static void DestroyLoaded();
  static void DestroyCached();

  void Destroyed() override { DestroyLoaded(); }

 private:
  Preloader m_preloader;
};

}  // namespace quillomar
