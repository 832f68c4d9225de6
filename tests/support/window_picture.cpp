/*
 * Draws one frame, reads the stage's rectangle back from the window's framebuffer, and counts the
 * pixels whose red, green or blue strays from a second picture taken with graphics::ReadScreen.
 */
#include "support/window_picture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/screen.h"
#include "engine/render/graphics.h"

namespace quillomar {

int DrawFrameAndCountStalePixels() {
  // The filter rounds a little differently where a picture is cut into other parts.
  constexpr int kRounding = 4;
  const auto isNear = [](int a, int b) { return std::abs(a - b) <= kRounding; };

  graphics::DrawFrame();
  const glm::ivec2 corner(screen::stage().min()), size(screen::stage().size());
  std::vector<std::uint8_t> window(4 * size.x * size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, window.data());

  const Pixels fresh = graphics::ReadScreen();
  int stale = 0;
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* shown = &window[4 * y * size.x];
    // glReadPixels gives the bottom row first, while this picture starts at the top, so with 3
    // rows the window's row 0 is compared with row 2.
    const std::uint8_t* wanted = &fresh.rgba[4 * (size.y - 1 - y) * size.x];
    for (int x = 0; x < size.x; ++x, shown += 4, wanted += 4) {
      stale += !std::equal(shown, shown + 3, wanted, isNear);
    }
  }
  return stale;
}

}  // namespace quillomar
