#pragma once

#include <vector>

#include "engine/core/object.h"

namespace quillomar {

/// The full-screen wait before an interstitial. It survives scene changes, and goes away behind the
/// ad.
class AdsLoadingLayer : public Component {
 public:
  enum class AdsLoadingStudio { Default, Drovell };

  /// The layers that have not been removed, newest last.
  static std::vector<Ref<AdsLoadingLayer>> blocks;

  AdsLoadingStudio studio = AdsLoadingStudio::Default;

  /// Shows a new layer, runs `call` after `dt` seconds, and removes a layer 2.5 s later.
  static void ShowAdsBlock(Callback call, float dt, AdsLoadingStudio sto);
  /// Takes away the newest layer, whoever asks.
  static void Remove(float delay);
  static Routine DelayCallBack(float dt, Callback call) { return After(dt, std::move(call)); }

  void Created() override;
};

}  // namespace quillomar
