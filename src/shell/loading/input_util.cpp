#include "shell/loading/input_util.h"

#include "engine/core/input.h"
#include "engine/core/service.h"
#include "engine/ui/pointer.h"

namespace quillomar {
namespace {

const AtShutdown unblock([] { InputUtil::isOnUI = false; });

}  // namespace

bool InputUtil::CheckMouseOnUI() { return isOnUI || IsPointerOverUIObject(); }

bool InputUtil::IsPointerOverUIObject() {
  return static_cast<bool>(ui::Raycast(input::pointerPosition()));
}

// The game runs with multi-touch off, so the pointer is the mouse and the only touch alike.
bool InputUtil::CheckTouchOnUI() { return IsPointerOverUIObject(); }

}  // namespace quillomar
