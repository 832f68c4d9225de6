#pragma once

namespace quillomar::gpu {

/// Makes an OpenGL ES 3.0 context current that needs no display. Throws when the system has none.
/// Its window is as big as the smallest stage.
///
/// There is one for the whole process and it is never closed: that would unload the driver, which
/// is slow to load again and leaves memory behind.
void UseHiddenContext();

}  // namespace quillomar::gpu
