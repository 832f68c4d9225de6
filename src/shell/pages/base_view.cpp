/*
 * Preloads a view's own pictures, marks the view ready before it tells the listeners, and releases
 * the pictures at the end.
 */
#include "shell/pages/base_view.h"

namespace quillomar {

void BaseView::StartPreLoad() {
  const PictureShelf own{loadedSprite, loadedTexture2D};
  // One shelf serves for both, so entries marked `cache` go with the view too.
  m_preloader.Start(*this, preLoadTextures, own, own, [this] { PreLoadComplete(); });
}

void BaseView::PreLoadComplete() {
  m_IsPreLoaded = true;
  OnPreloaded.Raise();
}

void BaseView::Destroyed() { PictureShelf{loadedSprite, loadedTexture2D}.Release(); }

}  // namespace quillomar
