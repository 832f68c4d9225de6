#pragma once

#include <array>

#include "engine/animation/emitter.h"

namespace quillomar::Level1 {

/// A count of taps that drains by itself, shown as five arcs: the first lights at 2, and one more
/// with every three after that.
class RainbowMeter : public Component {
 public:
  static constexpr int kFull = 14;

  /// Objects with sprites, in the order in which they light.
  Ref<Object> rainBow, rainBow1, rainBow2, rainBow3, rainBow4;
  /// For a meter that celebrates near its top.
  Ref<Emitter> fire;
  int num = 0;
  /// Since the last drain step.
  float time = 0;

  void openRainBow(Ref<Object> arc);
  void closeRainBow(Ref<Object> arc);

 protected:
  /// Lets a frame pass. Every `interval` seconds it takes one off, shows the rest and answers true.
  bool Drain(float interval);
  void Empty();

 private:
  std::array<Ref<Object>, 5> arcs() const {
    return {rainBow, rainBow1, rainBow2, rainBow3, rainBow4};
  }
};

}  // namespace quillomar::Level1
