#pragma once

#include "level/eating/rainbow_meter.h"

namespace quillomar::Level1 {

/// The rainbow meter alone. Any press fills it, and near the top it plays `fire`.
class EatRainBowl : public RainbowMeter {
 public:
  void Tick() override;
};

}  // namespace quillomar::Level1
