#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// Labels for an author to put on objects and search for. They do nothing.
class GameToolTarget : public Component {};
class IconManager : public Component {};

class ToolCommonScripts {};

}  // namespace quillomar
