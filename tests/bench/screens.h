#pragma once

#include <span>

#include "autoplay/player.h"

namespace quillomar::bench {

/// A stretch of the game whose drawing is measured.
struct Screen {
  const char* name;
  /// The test player's step at which it begins.
  const char* step;
  /// What the child does there.
  void (*play)(autoplay::Player&);
  /// What comes before that and is not measured, if anything.
  void (*prepare)(autoplay::Player&) = nullptr;
};

std::span<const Screen> Screens();

}  // namespace quillomar::bench
