#pragma once

#include "engine/core/component.h"

namespace quillomar {

/// Sets the game up in the launch scene and sends it on to the home page.
class LaunchPageManager : public Component {
 public:
  /// Of the background music.
  float bgVolume = 1;

  void Started() override;

 private:
  Routine Launch();
};

}  // namespace quillomar
