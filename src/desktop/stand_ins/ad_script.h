#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace quillomar::stand_ins {

/// How the three stand-in networks behave. Tests change it, and listen to what the game asks.
struct AdScript {
  static AdScript& Get() { return Service<AdScript>(); }

  /// In real seconds, from a request to its answer.
  float loadSeconds = 0.25f;
  bool failLoads = false;
  bool failShows = false;

  /// Each call to a network, such as "mobile load rewarded" or "video play video-interstitial".
  Event<std::string> called;
};

}  // namespace quillomar::stand_ins
