/*
 * Reads a picture from the streaming folder and, if asked, swaps it onto a renderer or an image.
 * The public overloads all pass through LoadOnto, which wraps LoadTexture's callback so that the
 * matching Put runs before the caller's own callback. A failed read takes the same path with a
 * null texture, so the old picture is removed then too.
 */
#include "shell/resources/picture_loaders.h"

#include "engine/core/log.h"
#include "shell/resources/res_manager.h"

namespace quillomar {
namespace {

void Replace(SpritePtr& shown, const TexturePtr& texture) {
  // A sprite that covers only part of its texture is a frame of a sheet, and destroying that
  // texture would blank the sheet's other frames.
  if (shown && shown->texture && shown->coversTexture()) shown->texture->Destroy();
  shown = Sprite::Whole(texture);
}

void Put(SpriteRenderer& renderer, const TexturePtr& texture) { Replace(renderer.sprite, texture); }

void Put(Image& image, const TexturePtr& texture) {
  Replace(image.sprite, texture);
  if (texture) image.SetNativeSize();
}

void Put(RawImage& image, const TexturePtr& texture) {
  // A raw image holds a bare texture, so there is no sprite to tell a frame from a whole picture.
  if (image.texture) image.texture->Destroy();
  image.texture = texture;
}

template <class Target>
Routine LoadOnto(std::string url, Ref<Target> target, PictureLoaders::TextureCallback callBack) {
  return PictureLoaders::LoadTexture(std::move(url), [=](TexturePtr texture) {
    // The target may have been destroyed while the file was read. The callback still gets the
    // texture.
    if (target) Put(*target, texture);
    if (callBack) callBack(texture);
  });
}

}  // namespace

Routine PictureLoaders::LoadTexture(std::string url, TextureCallback callBack) {
  FileRequest request(ResManager::streamingAssetPath() + url);
  co_await request.Done();
  const TexturePtr texture = request.texture();
  if (texture) {
    texture->name = url;
  } else {
    log::Error(request.error());
  }
  if (callBack) callBack(texture);
}

Routine PictureLoaders::LoadSpriteAndReplace(std::string url, Ref<SpriteRenderer> renderer,
                                             TextureCallback callBack) {
  return LoadOnto(std::move(url), renderer, std::move(callBack));
}

Routine PictureLoaders::LoadSpriteAndReplace(std::string url, Ref<Image> image,
                                             TextureCallback callBack) {
  return LoadOnto(std::move(url), image, std::move(callBack));
}

Routine PictureLoaders::LoadSpriteAndReplace(std::string url, Ref<RawImage> image,
                                             TextureCallback callBack) {
  return LoadOnto(std::move(url), image, std::move(callBack));
}

}  // namespace quillomar
