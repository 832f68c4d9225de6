#pragma once

#include "interaction/ui_touch_scale.h"
#include "scenes/common/props.h"

namespace quillomar {

/// A picture at its own size that squashes, clicks and calls `onClick`, if there is one.
Ref<UITouchScale> AddButton(Ref<Object> parent, std::string name, const std::string& picture,
                            Vec2 position = {}, Callback onClick = nullptr);
/// Makes a button of an object that has a graphic. It rests at the scale that it has now.
Ref<UITouchScale> MakeButton(ObjectOf object, Callback onClick = nullptr);

}  // namespace quillomar
