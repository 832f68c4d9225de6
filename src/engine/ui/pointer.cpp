#include "engine/ui/pointer.h"

namespace quillomar {

void ui::DispatchPointer() {}
void ui::Layout() {}

}  // namespace quillomar
