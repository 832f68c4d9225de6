#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/pass.h"
#include "engine/render/gpu/texels.h"
#include "engine/render/gpu/texture_impl.h"

namespace quillomar::graphics {
namespace {

constexpr Color kBorder = Color::Hex(0xf6dfea);

/// What a window holds after it is shown is undefined, so the last frame is kept here. It is
/// laid out as windows are, top row and blue first. Without a graphics card, copying it to the
/// window then takes a fraction of the time.
struct LastFrame {
  TexturePtr picture;
  gpu::Changes changes;
};

Rect UpsideDown(const Rect& view) { return {view.x, view.max().y, view.width, -view.height}; }

/// Top row first.
void AddStage(gpu::Pass& pass) {
  // Before the new pictures load, so that the old and the new never take up memory together.
  gpu::Device::Get().UnloadIdleTextures();

  const Ref<Camera> camera = Camera::main();
  const Rect stage = Rect::Around({0, 0}, screen::canvasSize() / screen::kCanvasUnitsPerWorldUnit);
  pass.SetBackground(camera ? camera->background.WithAlpha(1) : kBorder);
  for (const Renderer* renderer : Renderer::InDrawingOrder()) {
    const bool throughCamera = camera && !renderer->overlay;
    if (throughCamera && !camera->Shows(*renderer)) continue;
    pass.SetView(UpsideDown(throughCamera ? camera->view() : stage));
    pass.Add(*renderer);
  }
}

}  // namespace

void UseCurrentContext() { gpu::Device::UseCurrentContext(); }

void DrawFrame() {
  const Vec2 window = screen::windowSize();
  const Rect stage = screen::stage();
  LastFrame& last = Service<LastFrame>();
  if (!last.picture || last.picture->size() != stage.size()) {
    const glm::ivec2 size(stage.size());
    last = {Texture::CreateTarget(size.x, size.y), {}};
    last.picture->impl().SetSource(Texture::Impl::Target{.color = kClear, .blueFirst = true});
  }
  gpu::Pass pass(*last.picture);
  AddStage(pass);
  pass.Submit(last.changes);

  gpu::Device& device = gpu::Device::Get();
  device.BindWindow();
  if (stage.size() != window) device.Fill(Rect::Between({0, 0}, window), kBorder);
  device.CopyToWindow(*last.picture, stage.min());
}

Pixels ReadScreen() {
  const glm::ivec2 size(screen::size());
  const TexturePtr target = Texture::CreateTarget(size.x, size.y);
  gpu::Pass pass(*target);
  AddStage(pass);
  pass.Submit();
  Pixels pixels = target->ReadPixels();
  gpu::FlipRows(pixels);
  for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
  return pixels;
}

void Finish() {
  gpu::Device::Get();
  glFinish();
}

}  // namespace quillomar::graphics
