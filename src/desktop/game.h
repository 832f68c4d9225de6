#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quillomar {

struct DesktopOptions {
  /// Whether the stand-in ad networks show their cards.
  bool ads = false;
  /// Where the album goes.
  std::filesystem::path picturesFolder;
  /// Starts an outside program from an argument list, and answers whether that worked. When there
  /// is none, no program is ever started.
  std::function<bool(const std::vector<std::string>& arguments)> startProgram;
};

/// Gives a running engine the game's scenes and the desktop's stand-ins. It loads no scene.
void SetUpGame(const DesktopOptions& options);

}  // namespace quillomar
