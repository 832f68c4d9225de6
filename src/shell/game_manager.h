#pragma once

#include "engine/core/service.h"
#include "shell/event_names.h"

namespace quillomar {

/// Holds the names of two events, and does nothing else.
class GameManager {
 public:
  static constexpr const char* EVENT_POPUP = events::EVENT_POPUP;
  static constexpr const char* EVENT_UIEVENT_SET_PROGRESS = "EVENT_UIEVENT_SET_PROGRESS";

  static GameManager& Instance() { return Service<GameManager>(); }
};

}  // namespace quillomar
