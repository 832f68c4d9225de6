#pragma once

#include <string>

#include "tools/collision_trigger_tool.h"

namespace quillomar {

/// Ready-made steps for a tool whose targets are parts of a character, for a scene to bind to the
/// tool's hover or stay event. Each works on the tool's current target, and does nothing without.
///
/// A target's parent carries the Slot that shows the part. Progress is kept in HandleTargets on the
/// target and the tool, so it outlasts a drag. When the last target is done the tool goes home, and
/// `doneCallback` is called as it arrives.
class CommonToolLogicManager : public Component {
 public:
  using Tool = Ref<CollisionTriggerTool>;

  /// Made on first use. It outlives scenes.
  static Ref<CommonToolLogicManager> Instance();

  /// Tugs at the part by `delta` until it comes off. What drops is a copy of the parent's child of
  /// the parent's own name.
  void HandleHookTool(Tool tool, Callback doneCallback, float delta);
  /// Takes the part through its first three pictures in 200 calls, and fades it out.
  void HandleCombHair(Tool tool, Callback doneCallback);
  /// Rubs the part out, and in, by `delta` of its alpha.
  void HandleEraseSlot(Tool tool, Callback doneCallback, float delta, bool destoryCollider);
  void HandleDisplaySlot(Tool tool, Callback doneCallback, float delta, bool destoryCollider);
  /// Locks the tool and carries its tip to the target plus `offset`, with touches blocked.
  void HandleMoveToTarget(Tool tool, Callback arrivedCallback, float duration, Vec3 offset);
  /// The same, and then the tool's own skeleton plays `playAnim` there and the tool goes home.
  void HandleMoveToTargetAndPlayAnimation(Tool tool, Callback doneCallback, std::string playAnim,
                                          std::string standbyAnim);

  void Created() override;

 private:
  static inline Ref<CommonToolLogicManager> m_instance;
};

}  // namespace quillomar
