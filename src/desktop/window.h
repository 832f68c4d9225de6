#pragma once

#include <optional>

#include "engine/render/pixels.h"

struct SDL_Window;
union SDL_Event;

namespace quillomar {

/// The game's window with its OpenGL ES context. Make it before the engine.
class Window {
 public:
  /// Without a size it fits the screen. Throws, with what to do about it, when it cannot open.
  Window(std::optional<Vec2> size, bool fullscreen);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  Vec2 drawableSize() const;
  void SetIcon(Pixels icon);

  /// Hands what has happened to the engine. While the window is minimised this does not return.
  void PumpEvents();
  void Present();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int event);
  /// From fractions of the window, counted from its top left.
  static Vec2 ToScreenPoint(Vec2 fraction);
  Vec2 MouseToScreenPoint(int x, int y) const;

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
  bool m_minimised = false;
};

}  // namespace quillomar
