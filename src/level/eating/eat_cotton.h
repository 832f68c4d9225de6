#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "level/eating/rainbow_meter.h"

namespace quillomar {

class RenderTexturePainter;

namespace Level1 {

/// The eating. Each tap takes a bite, quick taps raise the rainbow and every tenth throws a gem.
/// When a canvas is eaten up, it tells the level and switches its own object off.
class EatCotton : public RainbowMeter {
 public:
  /// Erasers, each with a PaintCompleteChecker beside it.
  std::vector<Ref<RenderTexturePainter>> painterCanvas;
  /// The shape of a bite; without one, each canvas keeps its own pen.
  TexturePtr penTex;
  float penScale = 1;
  /// Plays at each tap.
  Ref<Emitter> click;
  float completeRate = 0.9f;
  /// Taps since the last gem.
  int nums = 0;
  /// One of the first three follows each gem.
  std::array<std::string, 4> decorationSoundName{"yummy", "tasty", "sweet", "delicious"};
  /// Holds the gems, at the world's origin.
  Ref<Object> parent;
  /// Ten gems and then a coin, in a DisplaySpriteFrames.
  Template gem;
  /// Where a collected gem flies.
  Ref<Object> botton;
  /// Whether reaching the top of the meter earns a cheer.
  bool _isPlay17 = true;
  int diamondNum = 0;
  /// Plays where a gem is collected.
  Ref<Emitter> boom;
  /// Active while the meter is full.
  Ref<Object> lizi;
  /// Has no effect: the rainbow is always there to be raised.
  bool _openRainBow = true;

  /// One bite, at the pointer.
  void ClickTool();
  void InsGem();

  static Routine DelayCallBack(float delay, Callback callBack) {
    return After(delay, std::move(callBack));
  }

  void Started() override;
  void Tick() override;

 private:
  void CheerMeter();
  void Finish(Ref<RenderTexturePainter> canvas);
  void Collect(Ref<Object> thrown);
};

}  // namespace Level1
}  // namespace quillomar
