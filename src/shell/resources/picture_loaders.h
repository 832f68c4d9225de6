#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace quillomar {

/// Routines that read one picture from the streaming-assets folder, shared by views and popups.
/// The callback may be empty, and gets null when the picture cannot be read.
class PictureLoaders {
 public:
  using TextureCallback = std::function<void(TexturePtr)>;

  static Routine LoadTexture(std::string url, TextureCallback callBack);

  /// Destroys the picture that the target shows, unless it is a frame of a sheet, and puts the new
  /// one in its place. An image takes the new picture's size.
  static Routine LoadSpriteAndReplace(std::string url, Ref<SpriteRenderer> renderer,
                                      TextureCallback callBack = nullptr);
  static Routine LoadSpriteAndReplace(std::string url, Ref<Image> image,
                                      TextureCallback callBack = nullptr);
  static Routine LoadSpriteAndReplace(std::string url, Ref<RawImage> image,
                                      TextureCallback callBack = nullptr);
};

}  // namespace quillomar
