#pragma once

#include "engine/core/object.h"

namespace quillomar {

using ObjectEvent1 = Event<Ref<Object>>;
using ObjectEvent2 = Event<Ref<Object>, Ref<Object>>;

}  // namespace quillomar
