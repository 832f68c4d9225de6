#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace quillomar {

/// A picture that a page, a view or a popup wants loaded before it opens.
struct PreloadAsset {
  enum class Folder { StreamingAssets, Resources };
  /// `Sprites` is a sheet, whose frames are stored under path + "/" + name.
  enum class Type { Sprite, Texture2D, Sprites };
  enum class Wrap { Clamp, Repeat };

  std::string path = {};
  Folder folder = Folder::StreamingAssets;
  Type type = Type::Sprite;
  SpriteMeshType meshType = SpriteMeshType::FullRect;
  Vec2 pivot{0.5f, 0.5f};
  /// Says that code will read its pixels. The engine can read any texture, and keeps no copy.
  bool readable = false;
  /// For pages only: keeps it across scene changes.
  bool cache = false;
  Wrap warpMode = Wrap::Clamp;
};

using SpriteMap = std::map<std::string, SpritePtr>;
using TextureMap = std::map<std::string, TexturePtr>;

/// A pair of maps that preloaded pictures go into, by path.
struct PictureShelf {
  SpriteMap& sprites;
  TextureMap& textures;

  /// Destroys the textures, whoever still shows them, and empties both maps.
  void Release() const;
};

/// Loads a list of pictures side by side, in routines of its owner. It serves once.
class Preloader {
 public:
  /// Entries marked `cache` go on `cached`. `onComplete` comes 0.1 s after the last entry has
  /// loaded or failed, or within this call when there are none.
  void Start(Component& owner, const std::vector<PreloadAsset>& assets, PictureShelf loaded,
             PictureShelf cached, Callback onComplete);

 private:
  Routine LoadAsset(PreloadAsset asset, PictureShelf shelf, Callback onComplete);

  int m_loadIndex = 0;
  int m_loadTotal = 0;
};

}  // namespace quillomar
