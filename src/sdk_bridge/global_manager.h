#pragma once

#include "sdk_bridge/ad_type.h"
#include "sdk_bridge/persistent_manager.h"

namespace quillomar {

/// Applies the app-wide settings, and pauses sound and game time while a full-screen ad is open.
class GlobalManager : public PersistentManager<GlobalManager> {
 public:
  static constexpr char kObjectName[] = "[GlobalManager]";

  GlobalManager();

  int frameRate = 60;
  bool multiTouchEnabled = false;
  Event<> onAppResume;
  /// When empty they are looked up by name at creation.
  Ref<Object> adsManager, audioManager;

  /// Game time runs on behind a cross-promotion. The pause is not counted: any close ends it.
  void OnAdsShow(AdType type);
  void OnAdsRemoved(AdType type);

  void Created() override;
  void Enabled() override;
};

}  // namespace quillomar
