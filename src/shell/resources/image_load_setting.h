#pragma once

#include <vector>

#include "engine/animation/skeleton.h"

namespace quillomar {

/// An aid to making scenes. It gives each animated character under the scene's layer scaler a
/// DynamicAsset, which streams in the picture of the character's one material.
class ImageLoadSetting : public Component {
 public:
  /// For the components that it adds.
  bool autoLoad = false;
  /// Setting one runs its step in the next tick.
  bool searchArmature = false;
  bool startSet = false;
  std::vector<Ref<Skeleton>> armatures;

  void StartSearch();
  void StartSet();

  void Started() override { object()->name = "[ImageLoadSetting]"; }
  void Tick() override;

 private:
  void Fit(Ref<Object> armature) const;
};

}  // namespace quillomar
