#pragma once

#include <optional>
#include <string>

#include "shell/resources/res_manager.h"

namespace quillomar {

/// Fills one record of the resource manager from its files. It must outlive its routines.
class AssetReader {
 public:
  AssetReader(ResManager::AssetPtr asset, bool reversedFirst)
      : m_asset(std::move(asset)), m_reversedFirst(reversedFirst) {}

  /// Of a streaming sheet this reads only the description, and leaves the rest to BuildSheet.
  Routine Read();
  bool hasSheetToBuild() const { return m_description.has_value(); }
  Routine BuildSheet();

  bool succeeded() const { return m_succeeded; }
  /// Names the file. It is empty for a missing resource sprite, which the engine has reported.
  const std::string& error() const { return m_error; }

 private:
  struct File {
    std::string url, bytes;
    bool reversed = false;
  };

  Routine ReadResource();
  Routine ReadStreaming();
  /// Sets `m_file` to whichever form of a streaming file there is, or else sets the error.
  Routine Fetch(std::string path);
  /// Null, with the error set, when `m_file` is missing or damaged.
  TexturePtr Decode();

  ResManager::AssetPtr m_asset;
  bool m_reversedFirst;
  std::optional<File> m_file, m_description;
  bool m_succeeded = false;
  std::string m_error;
};

}  // namespace quillomar
