/*
 * Fits the game's canvas into a window of any shape and centres it there.
 */
#include "engine/core/screen.h"

#include "engine/core/service.h"

namespace quillomar::screen {
namespace {

struct Screen {
  Vec2 window = kSmallestCanvas;
  Vec2 canvas = kSmallestCanvas;
  Rect stage = Rect::Between({0, 0}, kSmallestCanvas);
};

}  // namespace

void SetWindowSize(Vec2 size) {
  Screen& screen = Service<Screen>();
  screen.window = glm::max(size, Vec2(1));
  const Vec2 fit = screen.window / kSmallestCanvas;
  const float pixelsPerUnit = glm::min(fit.x, fit.y);
  // In a window of 1280 x 960 the fits are 2 and 1, so a unit is 1 pixel, the canvas is held to
  // 720 x 960, and the stage starts at x = 280.
  screen.canvas = glm::clamp(screen.window / pixelsPerUnit, kSmallestCanvas, kLargestCanvas);
  const Vec2 pixels = glm::max(glm::round(screen.canvas * pixelsPerUnit), Vec2(1));
  const Vec2 corner = glm::floor((screen.window - pixels) / 2.f);
  screen.stage = Rect::Between(corner, corner + pixels);
}

Vec2 windowSize() { return Service<Screen>().window; }
Rect stage() { return Service<Screen>().stage; }
Vec2 canvasSize() { return Service<Screen>().canvas; }

}  // namespace quillomar::screen
