#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/io/streaming.h"

namespace quillomar {

class ResManager : public Component {
 public:
  struct PathUtil {
    static std::string streamingAssetPath() { return StreamingAssetsFolder() + "/"; }
  };

  /// What goes before a relative path, such as "comm/openBook.png", to make its URL. Asking for it
  /// does not create the manager.
  static std::string streamingAssetPath() { return PathUtil::streamingAssetPath(); }
};

}  // namespace quillomar
