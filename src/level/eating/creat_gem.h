#pragma once

#include "engine/core/scene.h"

namespace quillomar::Level1 {

constexpr int kTapsPerGem = 10;

/// Makes a gem, from a template with a DisplaySpriteFrames, that hops from the middle of the stage
/// to somewhere near and is gone after five seconds. It shows one of its first `pictures` frames.
Ref<Object> ThrowGem(const Template& gem, Ref<Object> parent, int pictures);

/// Throws a gem at every tenth press.
class CreatGem : public Component {
 public:
  Ref<Object> parent;
  Template gem;
  int num = 0;

  void InsGem() { ThrowGem(gem, parent, 10); }

  void Tick() override;
};

}  // namespace quillomar::Level1
