/*
 * Shows a loaded picture on an Image, a SpriteRenderer or a material. LoadSprite requests the
 * record for the url, Take keeps it if that url is still wanted, and ShowSprite picks the whole
 * picture or the named frame. A new url starts a load, while a new frame name only picks again
 * from the record at hand. RemoveSprite takes the picture off and can dispose of the record too.
 */
#include "shell/resources/dynamic_asset.h"

#include <set>

#include "engine/core/service.h"
#include "engine/render/sprite_renderer.h"

namespace quillomar {
namespace {

// One placeholder shared by all these objects, made on first use and let go at shutdown.
SpritePtr m_TransparentSprite;
const AtShutdown forgetTransparentSprite([] { m_TransparentSprite = nullptr; });

}  // namespace

SpritePtr DynamicAsset::transparentSprite() {
  // The loaders destroy the picture that they replace, which may be this one.
  if (!m_TransparentSprite || m_TransparentSprite->texture->destroyed()) {
    const Pixels clear = Pixels::Filled(2, 2, kWhite.WithAlpha(0));
    m_TransparentSprite = Sprite::Whole(Texture::FromPixels(clear));
  }
  return m_TransparentSprite;
}

ResManager::AssetPtr DynamicAsset::CreateAsset(const std::string& url) {
  // The search starts at the second character, so "cakes/a.xml" is a sheet but a url that merely
  // begins with ".xml" is not.
  const bool isSheet = url.find(".xml", 1) != std::string::npos;
  return std::make_shared<ResManager::Asset>(
      url, isSheet ? ResManager::AssetType::Sprites : ResManager::AssetType::Sprite,
      ResManager::AssetPath::StreamingAssets, false);
}

// Loads each distinct url once as a group and then lets every object load its own sprite. Urls
// "a", "a" and "" make a group of one. `onInited` follows those LoadSprite calls without waiting
// for their callbacks.
void DynamicAsset::Init(const std::vector<Ref<DynamicAsset>>& dynamicAssets, Callback onInited,
                        std::function<void(float)> onProgress) {
  ResManager::AssetGroup group;
  // An empty url has nothing to load, and waiting for it would hold up the others for good.
  std::set<std::string> seen{""};
  for (const Ref<DynamicAsset>& each : dynamicAssets) {
    if (seen.insert(each->url()).second) group.push_back(CreateAsset(each->url()));
  }
  // Copies the list and the callbacks, since the group may finish after Init has returned. The
  // handles are tested again because an object may be destroyed by then.
  const auto showAll = [=](const auto&) {
    for (const Ref<DynamicAsset>& each : dynamicAssets) {
      if (each) each->LoadSprite();
    }
    if (onInited) onInited();
  };
  ResManager::Instance()->LoadGroup(group, showAll, [=](const auto&, float fraction) {
    if (onProgress) onProgress(fraction);
  });
}

void DynamicAsset::Created() {
  m_Image = object()->Get<Image>();
  if (m_Image && !m_Image->sprite) m_Image->sprite = transparentSprite();
}

void DynamicAsset::Started() {
  if (autoLoad) LoadSprite();
}

void DynamicAsset::Destroyed() {
  // A cached record is left alone, so it can outlive this object.
  if (autoDisposeAsset && !cacheAsset) RemoveSprite(true);
}

void DynamicAsset::SetUrl(std::string url) {
  if (url == _url) return;
  _url = std::move(url);
  LoadSprite();
}

void DynamicAsset::SetFrameName(std::string frameName) {
  if (frameName == _frameName) return;
  _frameName = std::move(frameName);
  // An empty name takes the picture off but keeps the record, so a later name can show a frame
  // without a new load.
  _frameName.empty() ? RemoveSprite(false) : ShowSprite();
}

void DynamicAsset::LoadSprite() {
  if (_url.empty()) return RemoveSprite(false);
  const ResManager::AssetPtr wanted = CreateAsset(_url);
  wanted->textureReadonly = textureReadonly;
  ResManager::Instance()->LoadAsset(wanted, [self = Ref(this)](ResManager::AssetPtr loaded) {
    // A slow load must not cover the picture that was asked for after it.
    if (self && self->_url == loaded->url) self->Take(loaded);
  });
}

void DynamicAsset::Take(ResManager::AssetPtr asset) {
  _asset = std::move(asset);
  // Marks the record itself, not just this object's use of it.
  if (cacheAsset) _asset->cached = true;
  ShowSprite();
  onInited.Raise();
}

void DynamicAsset::ShowSprite() {
  // A frame name set before the load ends is only stored; Take comes back here once there is a
  // record.
  if (!_asset) return;
  if (replaceMatTexture) {
    if (material && _asset->texture) material->SetTexture(nameId, _asset->texture);
    return;
  }
  const auto frame = _asset->sprites.find(_frameName);
  // An unknown frame falls back to the whole sprite. A sheet's record gets none from its reader,
  // so Display then receives null.
  Display(_frameName.empty() || frame == _asset->sprites.end() ? _asset->sprite : frame->second);
}

void DynamicAsset::RemoveSprite(bool disposeAsset) {
  replaceMatTexture ? RestoreMaterial() : Display(nullptr);
  // The handle is emptied before Dispose, so a second call finds nothing to dispose of. When the
  // manager is not there, the record is left as it is.
  if (disposeAsset && _asset && ResManager::IsInited()) std::exchange(_asset, {})->Dispose();
}

void DynamicAsset::Display(SpritePtr sprite) {
  if (m_Image) {
    // An Image never gets a null sprite from here, but a SpriteRenderer does.
    m_Image->sprite = sprite ? sprite : transparentSprite();
  } else if (const Ref<SpriteRenderer> renderer = object()->Get<SpriteRenderer>()) {
    renderer->sprite = sprite;
  }
}

void DynamicAsset::RestoreMaterial() {
  // Without restoreOnDisable the material keeps the loaded texture, even after the record is
  // disposed of.
  if (replaceMatTexture && restoreOnDisable && material) material->SetTexture(nameId, prevTex);
}

}  // namespace quillomar
