#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace quillomar {

/// A layer over everything that swallows touches while an animation runs. Blockers form a stack, so
/// each caller must balance its shows and removes.
class BlockLayer : public Component {
 public:
  /// The newest is last.
  static inline std::vector<Ref<BlockLayer>> blocks;

  /// Puts the template of that name, such as "BlockLayer2", into the present scene.
  static void Show(std::string_view name);
  /// Takes the newest blocker off the stack now, and off the screen after `delay` seconds. Those
  /// that went with their scene do not count.
  static void Remove(float delay = 0);

  void Created() override;
  void Destroyed() override;
};

}  // namespace quillomar
