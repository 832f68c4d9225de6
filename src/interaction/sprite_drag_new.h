#pragma once

#include "interaction/sprite_drag_base.h"

namespace quillomar {

/// A leaner SpriteDrag. It cannot be paused or pinned, takes no press while the loading screen is
/// up, and says nothing of a drop over nothing.
class SpriteDragNew : public SpriteDragEvents<SpriteDragNew> {
 public:
  void Tick() override;

 private:
  void ReportDrop(const Colliders& hits) override;
};

}  // namespace quillomar
