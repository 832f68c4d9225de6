/*
 * Puts one fetch behind several ways of delivering a picture. Fetch reads from either folder and
 * calls the function it is given. Each LoadTexture overload supplies one that shows the picture or
 * converts it, and then calls back. They differ mainly in how they treat a null texture, which
 * stands for a failed read.
 */
#include "shell/resources/sprite_loader.h"

#include "engine/io/resources.h"

namespace quillomar {
namespace {

using ResourceType = SpriteLoader::ResourceType;

/// Hands over the picture, or null when it cannot be read.
Routine Fetch(ResourceType type, std::string url, SpriteLoader::TextureCallback deliver) {
  if (type == ResourceType::Resources) {
    deliver(resources::LoadTexture(url));
  } else if (type == ResourceType::StreamingAssets) {
    co_await PictureLoaders::LoadTexture(url, deliver);
  }
}

}  // namespace

SpritePtr SpriteLoader::LoadSprite(const std::string& url) {
  return Sprite::Whole(resources::LoadTexture(url));
}

Routine SpriteLoader::LoadTexture(ResourceType type, std::string url, Ref<Object> target,
                                  Callback callBack) {
  // The renderer is looked up once, when the routine begins. Without one, the picture is still
  // fetched after a frame's wait, so the callback comes all the same.
  const Ref<SpriteRenderer> renderer = target->Get<SpriteRenderer>();
  const TextureCallback show = [=](TexturePtr texture) {
    if (renderer && texture) renderer->sprite = Sprite::Whole(texture);
    if (callBack) callBack();
  };
  if (!renderer) co_await NextFrame();
  co_await Fetch(type, url, show);
}

Routine SpriteLoader::LoadTexture(ResourceType type, std::string url, Ref<Image> image,
                                  Callback callBack) {
  return Fetch(type, std::move(url), [=](TexturePtr texture) {
    if (image && texture) {
      // The new sprite is up before the old texture is destroyed. The new picture's folder decides
      // whether that happens, not the old one's, so the old texture must not be in use elsewhere
      // when a streaming picture replaces it.
      const SpritePtr old = std::exchange(image->sprite, Sprite::Whole(texture));
      if (type == ResourceType::StreamingAssets && old && old->texture) old->texture->Destroy();
    }
    if (callBack) callBack();
  });
}

Routine SpriteLoader::LoadTexture(ResourceType type, std::string url, SpriteCallback callBack) {
  return Fetch(type, std::move(url), [=](TexturePtr texture) {
    if (callBack) callBack(Sprite::Whole(texture));
  });
}

Routine SpriteLoader::LoadTexture(ResourceType type, std::string url, TextureCallback callBack) {
  return Fetch(type, std::move(url), [=](TexturePtr texture) {
    // A missing resource ends here without a call, so a caller must not wait for one.
    if (callBack && (texture || type == ResourceType::StreamingAssets)) callBack(texture);
  });
}

}  // namespace quillomar
