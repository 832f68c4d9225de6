/*
 * Records the progress events from the bus, so that a test can read whether the bar is shown and
 * which values it was sent. Values pile up in order of arrival; showing or hiding does not clear
 * them.
 */
#pragma once

#include "engine/core/event_bus.h"
#include "engine/core/object.h"
#include "shell/event_names.h"

namespace quillomar {

/// Listens in place of the progress bar.
class ProgressEars : public Component {
 public:
  bool shown = false;
  std::string key;
  std::vector<float> values;

  void Created() override {
    bus::Listen(events::EVENT_SHOW_PROGRESS, this, [this](const std::string&) { shown = true; });
    bus::Listen(events::EVENT_HIDE_PROGRESS, this, [this] { shown = false; });
    bus::Listen(events::EVENT_SET_PROGRESS, this, [this](const std::string& name, float value) {
      key = name;
      values.push_back(value);
    });
  }
};

}  // namespace quillomar
