/*
 * Runs a page's picture preload and keeps the results on two shelves that all pages share. The
 * loaded shelf is emptied when a page goes, the cached one by DestroyCached or at shutdown. Music
 * waits for the preload to call back.
 */
#include "shell/pages/base_page_manager.h"

#include "engine/core/service.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {
namespace {

const PictureShelf kLoaded{BasePageManager::loadedSprite, BasePageManager::loadedTexture2D};
const PictureShelf kCached{BasePageManager::cachedSprite, BasePageManager::cachedTexture2D};

const AtShutdown releaseAll([] {
  kLoaded.Release();
  kCached.Release();
});

}  // namespace

void BasePageManager::StartPreLoad() {
  m_preloader.Start(*this, preLoadTextures, kLoaded, kCached, [this] { PreLoadComplete(); });
}

void BasePageManager::PreLoadComplete() {
  if (bgMusic) AudioManager::Instance()->PlayBgMusic(bgMusic, true);
}

void BasePageManager::AddPreloadAssets(const std::vector<Asset>& assets) {
  // Keeps the order of the new entries: {a, b} added to {c} gives {a, b, c}.
  preLoadTextures.insert(preLoadTextures.begin(), assets.begin(), assets.end());
}

void BasePageManager::DestroyLoaded() { kLoaded.Release(); }

void BasePageManager::DestroyCached() { kCached.Release(); }

}  // namespace quillomar
