// Preloaded into a program, this stops it as soon as its first picture is finished and shown. That
// way the real game is measured, and needs no option for it.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <csignal>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
  glFinish();
  std::raise(SIGSTOP);
}
