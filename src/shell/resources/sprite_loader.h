#pragma once

#include <functional>
#include <string>

#include "shell/resources/picture_loaders.h"

namespace quillomar {

/// Turns one picture of either folder into a sprite or a texture, and keeps nothing. Its sprites
/// are whole, centred and have 100 pixels a unit.
///
/// The caller starts the routines. A resource comes at once, a streaming picture in a later frame.
/// Any callback may be empty.
class SpriteLoader {
 public:
  enum class ResourceType { Resources, StreamingAssets };
  using SpriteCallback = std::function<void(SpritePtr)>;
  using TextureCallback = PictureLoaders::TextureCallback;

  /// From the resource folder; null when there is no such picture.
  static SpritePtr LoadSprite(const std::string& url);

  /// Shows the picture on the target's sprite renderer. Calls back even when it cannot be read.
  static Routine LoadTexture(ResourceType type, std::string url, Ref<Object> target,
                             Callback callBack);
  /// The same for an image, which keeps its size. A streaming picture destroys the one it replaces.
  static Routine LoadTexture(ResourceType type, std::string url, Ref<Image> image,
                             Callback callBack);
  /// Gives null when the picture cannot be read.
  static Routine LoadTexture(ResourceType type, std::string url, SpriteCallback callBack);
  /// Gives null for a streaming picture that cannot be read, and is silent about such a resource.
  static Routine LoadTexture(ResourceType type, std::string url, TextureCallback callBack);
};

}  // namespace quillomar
