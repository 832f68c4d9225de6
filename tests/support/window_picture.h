#pragma once

namespace quillomar {

/// Draws a frame into the hidden window, as the game does, and answers how many pixels of its stage
/// differ by more than rounding from a picture that is drawn from nothing.
int DrawFrameAndCountStalePixels();

}  // namespace quillomar
