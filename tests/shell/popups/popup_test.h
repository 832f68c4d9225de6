#pragma once

#include "engine/core/event_bus.h"
#include "scenes/common/props.h"
#include "shell/event_names.h"
#include "support/game_test.h"

namespace quillomar {

/// An empty stage that notes the popups' events in `heard`.
class PopupTest : public GameTest {
 protected:
  PopupTest() {
    bus::Listen(events::EVENT_POPUP, canvas.get(), [this] { heard += "popup "; });
    bus::Listen(events::EVENT_PAUSE, canvas.get(), [this] { heard += "pause "; });
    bus::Listen(events::EVENT_RESUME, canvas.get(), [this] { heard += "resume "; });
  }

  /// Taps what the open popup's body holds under that name.
  void TapButton(const std::string& name) { Tap(At(scene::Find("Container/" + name))); }

  const Ref<Object> canvas = AddStage();
  std::string heard;
};

}  // namespace quillomar
