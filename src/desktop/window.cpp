/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on the
 * engine's input, screen, audio and app. PumpEvents takes events off the queue and Handle sorts
 * them, passing window events on to HandleWindowEvent. Mouse and finger positions meet in
 * ToScreenPoint as fractions of the window, so points and pixels need not agree. HandleWindowEvent
 * sets m_minimised, which decides whether PumpEvents waits or polls.
 */
#include "desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"

namespace quillomar {
namespace {

// Fingers are numbered by the system, from 0 up.
constexpr int kMouse = -1;

[[noreturn]] void Fail(const std::string& advice) {
  // Put together before SDL_Quit, which may wipe the error.
  const std::string message = advice + " (" + SDL_GetError() + ")";
  SDL_Quit();
  throw std::runtime_error(message);
}

void OpenDisplay() {
  // A touch must not come a second time as a click, nor the other way round.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Left to itself, SDL falls back on a driver that shows nothing.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    Fail("there is no display: start the game from a graphical desktop");
  }
}

/// The usual shape, nine tenths as high as the screen has room for.
Vec2 FittingSize() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return screen::kSmallestCanvas;
  // How many times the smallest canvas fits across and down. The smaller number wins: with 1.5
  // across and 1.2 down, the window is 1.2 canvases each way and keeps its shape.
  const Vec2 fit = Vec2(room.w, room.h) * 0.9f / screen::kSmallestCanvas;
  return screen::kSmallestCanvas * std::min(fit.x, fit.y);
}

}  // namespace

Window::Window(std::optional<Vec2> size, bool fullscreen) {
  OpenDisplay();
  // SDL reads these attributes while it makes the window and the context, so they are set before
  // either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  const glm::ivec2 points = glm::round(size ? *size : FittingSize());
  m_window = SDL_CreateWindow("Quillomar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x,
                              points.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                  (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  // Without a window there is no context, so the one check below covers both. A throw from here
  // skips the destructor, which is why Fail shuts SDL down itself.
  if (m_window) m_context = SDL_GL_CreateContext(m_window);
  if (!m_context) Fail("OpenGL ES 3.0 is not available: install libgles2 and libgl1-mesa-dri");
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
  // The context needs the window and both need SDL, so they go in the reverse of the order in
  // which they were made.
  SDL_GL_DeleteContext(m_context);
  SDL_DestroyWindow(m_window);
  SDL_Quit();
}

Vec2 Window::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
  return size;
}

void Window::SetIcon(Pixels icon) {
  // The surface only borrows the icon's pixels, four bytes each in rows without gaps. SDL makes
  // its own copy for the window, so the surface can go at once.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(m_window, surface);
  SDL_FreeSurface(surface);
}

void Window::Present() { SDL_GL_SwapWindow(m_window); }

void Window::PumpEvents() {
  SDL_Event event;
  // Waiting spares the processor while nothing can be seen. The event that brings the window back
  // clears m_minimised in Handle, and the loop then polls until the queue is empty. A quit ends
  // the waiting too.
  while (m_minimised && !app::quitRequested() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
    Handle(event);
  }
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      app::Quit();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window.event);
      break;
    case SDL_KEYDOWN:
      // A key held down sends repeats, which would press Back again and again.
      if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) input::PressBackKey();
      break;
    case SDL_MOUSEMOTION:
      input::Move(MouseToScreenPoint(event.motion.x, event.motion.y), kMouse);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? input::Press : input::Release;
        feed(MouseToScreenPoint(event.button.x, event.button.y), kMouse);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto feed = event.type == SDL_FINGERDOWN ? input::Press
                        : event.type == SDL_FINGERUP ? input::Release
                                                     : input::Move;
      feed(ToScreenPoint({event.tfinger.x, event.tfinger.y}),
           static_cast<int>(event.tfinger.fingerId));
      break;
    }
  }
}

void Window::HandleWindowEvent(int event) {
  switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      screen::SetWindowSize(drawableSize());
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input::SetFocused(event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // The three events that bring the window back land here too, so that they clear the flag and
      // let the sound go on.
      m_minimised = event == SDL_WINDOWEVENT_MINIMIZED || event == SDL_WINDOWEVENT_HIDDEN;
      audio::SetSuspended(m_minimised);
      break;
  }
}

Vec2 Window::ToScreenPoint(Vec2 fraction) {
  // SDL counts down from the top, the engine up from the bottom. In a window of 800 by 1200,
  // fractions of 0.25 and 0.25 give 200 and 900, from which the stage's lower corner is then
  // taken.
  return Vec2(fraction.x, 1 - fraction.y) * screen::windowSize() - screen::stage().min();
}

Vec2 Window::MouseToScreenPoint(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(m_window, &points.x, &points.y);
  // The half aims at the middle of a point: the first of 400 becomes 0.5 / 400, not the window's
  // very edge.
  return ToScreenPoint((Vec2(x, y) + 0.5f) / Vec2(points));
}

}  // namespace quillomar
