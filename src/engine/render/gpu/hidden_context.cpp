/*
 * Starts SDL's video on its offscreen driver, opens a hidden window there and makes an OpenGL ES
 * 3.0 context current on it. A failed start, window or context throws with SDL's own error text.
 */
#include "engine/render/gpu/hidden_context.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/screen.h"

namespace quillomar::gpu {
namespace {

void Require(bool success) {
  if (success) return;
  throw std::runtime_error(std::string("No OpenGL ES 3.0 to draw with: ") + SDL_GetError());
}

SDL_Window* OpenHiddenWindow() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Override priority beats a driver named in the environment. The hint is reset right after the
  // start, so that it does not linger for a later one.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  Require(started);

  // SDL reads these when it creates the window and the context, so they must be set before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const glm::ivec2 size(screen::kSmallestCanvas);
  SDL_Window* window =
      SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  Require(window != nullptr);
  return window;
}

}  // namespace

void UseHiddenContext() {
  // The window comes first because the context is made for it. If opening it throws, the static
  // stays unset and the next call tries again.
  static SDL_Window* const window = OpenHiddenWindow();
  static const SDL_GLContext context = SDL_GL_CreateContext(window);
  Require(context && SDL_GL_MakeCurrent(window, context) == 0);
}

}  // namespace quillomar::gpu
