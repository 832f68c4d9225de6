#pragma once

#include <string>

#include "engine/render/texture.h"

namespace quillomar {

/// `texture` or, without one, what the page preloaded under `path`. Null when there is neither; a
/// path that was not preloaded also logs an error.
TexturePtr SourcePicture(TexturePtr texture, const std::string& path);

}  // namespace quillomar
