#pragma once

#include <string>

#include "engine/core/event_bus.h"
#include "shell/event_names.h"

/// What a tool tells the progress bar.
namespace quillomar::tool_progress {

inline void Show(const std::string& key, float progress) {
  bus::Dispatch(events::EVENT_SHOW_PROGRESS, key);
  bus::Dispatch(events::EVENT_SET_PROGRESS, key, progress);
}

inline void Hide() { bus::Dispatch(events::EVENT_HIDE_PROGRESS); }

}  // namespace quillomar::tool_progress
