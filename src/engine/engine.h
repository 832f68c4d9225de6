#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/event.h"
#include "engine/core/screen.h"

namespace quillomar {

struct EngineOptions {
  std::filesystem::path assetsFolder;
  std::filesystem::path dataFolder;
  Vec2 windowSize = screen::kSmallestCanvas;
  std::uint64_t seed = 1;
};

/// One run of the game; there is one at a time. The window and the tests step the same frames.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Destroys every object, saves the preferences and forgets all else.
  ~Engine();

  /// Runs a sixtieth of a second. `draw`, if there is one, is called when the frame is laid out.
  void Step(const Callback& draw = nullptr);
};

}  // namespace quillomar
