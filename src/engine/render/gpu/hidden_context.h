#pragma once

struct SDL_Window;

namespace quillomar::gpu {

/// An OpenGL ES 3.0 context that needs no display, current for as long as it lives.
class HiddenContext {
 public:
  /// Throws when the system has none to give.
  HiddenContext();
  ~HiddenContext();
  HiddenContext(const HiddenContext&) = delete;
  HiddenContext& operator=(const HiddenContext&) = delete;

 private:
  void Close();

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
};

}  // namespace quillomar::gpu
