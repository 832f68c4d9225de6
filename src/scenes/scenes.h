#pragma once

namespace quillomar {

/// The scene that the game opens with.
constexpr const char* kLaunchScene = "Launch";

/// Registers every scene and template of the game by name.
void RegisterScenes();

}  // namespace quillomar
