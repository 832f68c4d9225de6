#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

/// What everything that takes a picture of the game shares.
namespace quillomar::photograph {

/// Draws what the camera sees at `size` pixels, clear where it sees nothing.
Pixels Render(const Camera& camera, Vec2 size);
/// The pixels of the screen within `rect`, which is clamped to it.
TexturePtr OfScreen(Rect rect);
/// The screen rectangle from a zone's child 0, at the top left, to its child 1.
Rect ZoneOnScreen(Ref<Object> zone, const Camera& camera);

/// The canvas of the object tagged "Canvas".
Ref<Canvas> SceneCanvas();
/// Moves the canvas out of the picture and tells it "OnCameraStart".
void PushAway(Ref<Canvas> canvas);
/// Tells it "OnCameraOver". When photos overlap, it returns once the last of them is taken.
void BringBack(Ref<Canvas> canvas);
/// Turns the screen white for a moment.
void Flash();

}  // namespace quillomar::photograph
