#pragma once

#include "tools/collision_trigger_tool.h"

/// What makes an icon a tool that the child carries to its work.
namespace quillomar {

/// The icon belongs to `carrier` while it is held, and flies home when it is let go. It finds
/// targets within `reach` world units, which should be wide: an icon lags behind a quick finger.
Ref<UIDrag> AddHomingDrag(Ref<Object> icon, Ref<Object> carrier, float reach);
/// Makes the icon answer to `targets`. An icon may have a trigger for each of its jobs.
Ref<CollisionTriggerTool> AddTrigger(Ref<Object> icon, Colliders targets);

}  // namespace quillomar
