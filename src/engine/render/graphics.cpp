#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/pass.h"

namespace quillomar::graphics {
namespace {

constexpr Color kBorder = Color::Hex(0xf6dfea);

void DrawStage(gpu::Pass& pass) {
  // Before the new pictures load, so that the old and the new never take up memory together.
  gpu::Device::Get().UnloadIdleTextures();

  const Ref<Camera> camera = Camera::main();
  const Rect stage = Rect::Around({0, 0}, screen::canvasSize() / screen::kCanvasUnitsPerWorldUnit);
  pass.SetBackground(camera ? camera->background.WithAlpha(1) : kBorder);
  for (const Renderer* renderer : Renderer::InDrawingOrder()) {
    const bool throughCamera = camera && !renderer->overlay;
    if (throughCamera && !camera->Shows(*renderer)) continue;
    pass.SetView(throughCamera ? camera->view() : stage);
    pass.Add(*renderer);
  }
  pass.Submit();
}

}  // namespace

void UseCurrentContext() { gpu::Device::UseCurrentContext(); }

void DrawFrame() {
  const Vec2 window = screen::windowSize();
  const Rect stage = screen::stage();
  gpu::Device& device = gpu::Device::Get();
  device.BindWindow();
  if (stage.size() != window) device.Fill(Rect::Between({0, 0}, window), kBorder);
  gpu::Pass pass(stage);
  DrawStage(pass);
}

void DrawInto(Texture& target) {
  gpu::Pass pass(target);
  DrawStage(pass);
}

Pixels ReadScreen() {
  const glm::ivec2 size(screen::size());
  const TexturePtr target = Texture::CreateTarget(size.x, size.y);
  DrawInto(*target);
  Pixels pixels = target->ReadPixels();
  for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
  return pixels;
}

void Finish() {
  gpu::Device::Get();
  glFinish();
}

}  // namespace quillomar::graphics
