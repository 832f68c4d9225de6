#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

/// What the game needs to know of the desktop that it runs on.
namespace quillomar::desktop {

/// assets/ beside the executable.
std::filesystem::path DefaultAssetsFolder();
/// The game's folder within the user's data folder. It need not exist yet.
std::filesystem::path DefaultDataFolder();
std::filesystem::path PicturesFolder();

/// Starts a program found on the PATH, with no shell between. It worked if the program ends well or
/// is still running after a moment.
bool StartProgram(const std::vector<std::string>& arguments);

/// Reads a window size such as "640x960"; nothing unless both are from 100 to 8192.
std::optional<Vec2> ParseSize(const std::string& text);

}  // namespace quillomar::desktop
