#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/io/streaming.h"
#include "engine/render/sprite.h"

namespace quillomar {

/// Loads pictures and sheets, a few at a time, and shares each between all who ask for it until the
/// scene changes. A load that fails stores nothing and never calls back.
class ResManager : public Component {
 public:
  struct PathUtil {
    static std::string streamingAssetPath() { return StreamingAssetsFolder() + "/"; }
  };

  /// `Sprites` is a sheet. In the streaming folder its url is that of the XML description.
  enum class AssetType { Sprite, Texture2D, Sprites };
  enum class AssetPath { StreamingAssets, Resources };

  /// What to load and, afterwards, what was loaded.
  struct Asset {
    Asset() = default;
    Asset(std::string url, AssetType type, AssetPath path, bool cached)
        : url(std::move(url)), type(type), path(path), cached(cached) {}

    std::string url;
    AssetType type = AssetType::Sprite;
    AssetPath path = AssetPath::StreamingAssets;
    std::map<std::string, SpritePtr> sprites;
    SpritePtr sprite;
    TexturePtr texture;
    SpriteMeshType meshType = SpriteMeshType::FullRect;
    /// Says that no code will read its pixels. The engine can read any texture, and keeps no copy.
    bool textureReadonly = true;
    /// Of a Texture2D.
    WrapMode warpMode = WrapMode::Clamp;
    /// Its pictures outlive a scene change with whoever holds them, though the table forgets it.
    bool cached = false;

    std::string pathName() const;
    std::string key() const { return pathName() + url; }
    void Dispose() { Instance()->DisposeAsset(*this); }
  };

  using AssetPtr = std::shared_ptr<Asset>;
  using AssetGroup = std::vector<AssetPtr>;
  using AssetCallback = std::function<void(AssetPtr)>;

  /// What goes before a relative path, such as "comm/openBook.png", to make its URL. Asking for it
  /// does not create the manager.
  static std::string streamingAssetPath() { return PathUtil::streamingAssetPath(); }
  /// Made on first use.
  static Ref<ResManager> Instance();
  static bool IsInited() { return static_cast<bool>(m_instance); }
  static std::string ReverseBytes(std::string_view bytes) { return {bytes.rbegin(), bytes.rend()}; }

  bool disposeAssetsOnSceneLoad = true;
  /// A streaming picture may be stored back to front, with ".txt" added to its name. This says
  /// which of the two forms is tried first.
  bool priorityLoadEncrypted = true;
  int maxLoadingCount = 5;
  /// Logs the loads that fail.
  bool debug = true;

  /// Calls back with the record in the table, which need not be `asset`; at once if it is there.
  void LoadAsset(AssetPtr asset, AssetCallback onLoaded);
  void LoadGroup(const AssetGroup& assetGroup, std::function<void(const AssetGroup&)> onLoaded,
                 std::function<void(const AssetGroup&, float)> onProgress = nullptr);
  /// Null unless it is loaded.
  AssetPtr GetAsset(const std::string& url, AssetPath path) const;

  /// Destroys the record's pictures, whoever still shows them.
  void DisposeAsset(Asset& asset);
  void DisposeAsset(const std::string& url, AssetPath path);
  /// Also abandons the loads that are under way.
  void DisposeAll(bool containCache);

  void Created() override;

 private:
  Routine Load(AssetPtr asset, AssetCallback onLoaded);
  Routine WaitFor(std::string key, AssetCallback onLoaded);

  bool isBusy() const { return m_CurrentCount >= maxLoadingCount; }

  static inline Ref<ResManager> m_instance;
  static inline std::map<std::string, AssetPtr> m_LoadedKV, m_LoadingAssets;

  int m_CurrentCount = 0;
};

}  // namespace quillomar
