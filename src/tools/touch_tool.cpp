/*
 * Passes on a UITouchScale's touches, and switches it and its image's raycasts together.
 */
#include "tools/touch_tool.h"

#include "engine/ui/image.h"

namespace quillomar {

void TouchTool::Started() {
  _touchScale = object()->GetInChildren<UITouchScale>();
  _touchScale->onTouchDown.Add(this, &TouchTool::TouchDown);
  SetTouchEnable(false);
}

void TouchTool::TouchDown() {
  // Checked here too, so a touch raised while switched off goes no further.
  if (_touchScale->enabled()) OnTouchDown.Raise();
}

void TouchTool::SetTouchEnable(bool enable) {
  _touchScale->SetEnabled(enable);
  _touchScale->object()->Get<Image>()->raycastTarget = enable;
}

}  // namespace quillomar
