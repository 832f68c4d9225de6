#pragma once

#include <vector>

#include "shell/pages/base_page_manager.h"
#include "shell/resources/picture_loaders.h"

namespace quillomar {

/// The base of a page's view. It preloads pictures of its own when its owner asks, and releases
/// them when it goes.
class BaseView : public Component, public PictureLoaders {
 public:
  SpriteMap loadedSprite;
  TextureMap loadedTexture2D;
  std::vector<BasePageManager::Asset> preLoadTextures;
  /// Raised once. Latecomers ask `isPreloaded`.
  Event<> OnPreloaded;

  bool isPreloaded() const { return m_IsPreLoaded; }

  virtual void StartPreLoad();
  virtual void PreLoadComplete();

  /// For the caller to start.
  static Routine DelayCallBack(float delay, Callback callBack) {
    return After(delay, std::move(callBack));
  }

  void Destroyed() override;

 private:
  Preloader m_preloader;
  bool m_IsPreLoaded = false;
};

}  // namespace quillomar
