/*
 * Counts pause and resume events while enabled: a count going 0, 1, 2, 1, 0 calls each hook once,
 * at the outermost step.
 */
#include "shell/director.h"

#include "engine/core/event_bus.h"

namespace quillomar {

void Director::Enabled() {
  bus::Listen(EVENT_PAUSE, this, [this] {
    if (_pauseCount++ == 0) OnDirectorPause();
  });
  bus::Listen(EVENT_RESUME, this, [this] {
    if (_pauseCount-- == 1) OnDirectorResume();
  });
}

void Director::Disabled() {
  bus::Remove(EVENT_PAUSE, this);
  bus::Remove(EVENT_RESUME, this);
}

}  // namespace quillomar
