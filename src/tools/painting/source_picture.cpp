/*
 * Settles on a picture from a texture already in hand or, failing that, from the page's table of
 * loaded textures; it never loads anything itself.
 */
#include "tools/painting/source_picture.h"

#include "engine/core/log.h"
#include "shell/pages/base_page_manager.h"

namespace quillomar {

TexturePtr SourcePicture(TexturePtr texture, const std::string& path) {
  if (texture || path.empty()) return texture;
  const auto found = BasePageManager::loadedTexture2D.find(path);
  if (found != BasePageManager::loadedTexture2D.end()) return found->second;
  log::Error("the page has not preloaded " + path);
  return nullptr;
}

}  // namespace quillomar
