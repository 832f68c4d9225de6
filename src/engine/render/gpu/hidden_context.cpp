#include "engine/render/gpu/hidden_context.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace quillomar::gpu {
namespace {

std::runtime_error Failure() {
  return std::runtime_error(std::string("No OpenGL ES 3.0 to draw with: ") + SDL_GetError());
}

}  // namespace

HiddenContext::HiddenContext() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) throw Failure();

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  m_window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (m_window) m_context = SDL_GL_CreateContext(m_window);
  if (!m_context) {
    const std::runtime_error failure = Failure();
    Close();
    throw failure;
  }
}

HiddenContext::~HiddenContext() { Close(); }

void HiddenContext::Close() {
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace quillomar::gpu
