#pragma once

#include "engine/render/texture.h"

/// Drawing whole frames. The OpenGL ES context is the window's; without a window, a hidden one is
/// made when something first needs the GPU, so a run that draws and paints nothing never pays for
/// it.
namespace quillomar::graphics {

/// The platform has made an OpenGL ES 3.0 context current. It must outlive the engine.
void UseCurrentContext();

/// Draws the stage, and the calm border around it, into the window. Only what has changed since the
/// last time is drawn anew.
void DrawFrame();
/// Draws the stage as it is now and reads it back, opaque.
Pixels ReadScreen();

/// Waits until all that was drawn is finished, for measuring.
void Finish();

}  // namespace quillomar::graphics
