#pragma once

#include "engine/core/component.h"
#include "shell/event_names.h"

namespace quillomar {

/// Hears popups open and close. However deeply they nest, it pauses once and resumes once.
class Director : public Component {
 public:
  static constexpr const char* EVENT_PAUSE = events::EVENT_PAUSE;
  static constexpr const char* EVENT_RESUME = events::EVENT_RESUME;

  /// These two go past the count.
  void OnPause() { OnDirectorPause(); }
  void OnResume() { OnDirectorResume(); }

  void Enabled() override;
  void Disabled() override;

 protected:
  virtual void OnDirectorPause() = 0;
  virtual void OnDirectorResume() = 0;

 private:
  int _pauseCount = 0;
};

}  // namespace quillomar
