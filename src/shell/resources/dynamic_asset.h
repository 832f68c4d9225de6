#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "shell/resources/res_manager.h"

namespace quillomar {

/// Shows a streaming picture, or one frame of a sheet, on its object's image or sprite renderer or
/// on a material. The resource manager loads it.
class DynamicAsset : public Component {
 public:
  explicit DynamicAsset(std::string url = "", std::string frameName = "")
      : _url(std::move(url)), _frameName(std::move(frameName)) {}

  /// Stands in for the picture on an image, which would be a white box without one.
  static SpritePtr transparentSprite();
  /// A sheet's record for the url of an XML description, and else a sprite's.
  static ResManager::AssetPtr CreateAsset(const std::string& url);
  /// Loads the pictures of all the components as one group, and then shows them.
  static void Init(const std::vector<Ref<DynamicAsset>>& dynamicAssets, Callback onInited,
                   std::function<void(float)> onProgress = nullptr);

  /// Loads when the component starts.
  bool autoLoad = false;
  /// The picture goes on `material`, under `nameId`.
  bool replaceMatTexture = false;
  MaterialPtr material;
  std::string nameId = "_MainTex";
  /// Gives the material `prevTex` when the picture is removed or the component disabled.
  bool restoreOnDisable = false;
  TexturePtr prevTex;
  bool textureReadonly = true;
  Event<> onInited;
  bool cacheAsset = false;
  /// Releases the record when the component is destroyed, unless it is cached.
  bool autoDisposeAsset = false;

  /// For both, a new value is shown, and an empty one removes the picture.
  const std::string& url() const { return _url; }
  void SetUrl(std::string url);
  const std::string& frameName() const { return _frameName; }
  void SetFrameName(std::string frameName);
  ResManager::AssetPtr asset() const { return _asset; }

  virtual void LoadSprite();
  virtual void ShowSprite();
  virtual void RemoveSprite(bool disposeAsset);

  void Created() override;
  void Started() override;
  void Disabled() override { RestoreMaterial(); }
  void Destroyed() override;

 private:
  void Take(ResManager::AssetPtr asset);
  void Display(SpritePtr sprite);
  void RestoreMaterial();

  std::string _url, _frameName;
  Ref<Image> m_Image;
  ResManager::AssetPtr _asset;
};

}  // namespace quillomar
