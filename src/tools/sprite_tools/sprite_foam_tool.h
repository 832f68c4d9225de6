#pragma once

#include "tools/foam/foam_zone.h"
#include "tools/sprite_tools/sprite_goal_tool.h"

namespace quillomar {

/// A sprite that leaves foam wherever its tip passes. `onComplete` comes when it is home again.
class SpriteFoamTool : public SpriteGoalTool, public FoamZone {
 public:
  SpriteFoamTool() : FoamZone(0.9f) {}

  /// Shown while dragging.
  SpritePtr used;
  /// A voice, which speaks as a drag begins.
  std::string startDragSoundTipPath;
  /// Optional. It rises to 1 as the foam is added, and again as it is washed off.
  std::function<void(float)> onProgress;

  /// Makes the tool usable again, on the places of `data`.
  void Init(ScribbleCheckDataPtr data);
  void AddFoam(Vec3 worldPos) override;
  void RemoveFoam(Vec3 worldPos, float radius) override;
  bool IsCleanOver() const { return foamCount() == 0; }

  void OnBeginDragAction(Ref<SpriteDrag> drag) override;
  void OnDragAction(Ref<SpriteDrag> drag) override;
  void OnEndDragAction(Ref<SpriteDrag> drag) override;
  void OnTweenBackAction(Ref<SpriteDrag> drag) override;

  void Started() override;

 private:
  void OnFoamComplete() override;
  void PutDown();
};

}  // namespace quillomar
