/*
 * Fits a canvas to the stage, sets its depth relative to the main camera and draws the graphics
 * below it. FitStage works out anew at each call whether the canvas is a root, so it follows a
 * change of parent.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/registry.h"

namespace quillomar {
namespace {

float CameraDepth() {
  const Ref<Camera> camera = Camera::main();
  // With no main camera, distances count from a fixed depth and can still be read and set.
  return camera ? camera->object()->position().z : -Camera::kDistance;
}

}  // namespace

Ref<Canvas> Canvas::CreateRoot(std::string name, int sortingOrder) {
  const Ref<Canvas> canvas = Object::Create(std::move(name))->Add<Canvas>();
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = sortingOrder;
  canvas->FitStage();
  return canvas;
}

float Canvas::planeDistance() const { return object()->position().z - CameraDepth(); }

void Canvas::SetPlaneDistance(float distance) {
  object()->SetPosition({Vec2(object()->position()), CameraDepth() + distance});
}

void Canvas::FitStage() {
  Object& self = *object();
  // Lets a canvas be stretched only when it stops being a root; later calls leave its placement
  // alone.
  const bool wasRoot = m_isRoot;
  m_isRoot = !self.parent() || !self.parent()->GetInParents<Canvas>();
  if (m_isRoot) {
    self.anchorMin = self.anchorMax = {0.5f, 0.5f};
    self.sizeDelta = screen::canvasSize();
    self.localScale = Vec3(1 / screen::kCanvasUnitsPerWorldUnit);
  } else if (wasRoot) {
    // Moved under another canvas, whose units are canvas units already.
    self.Stretch();
    self.localScale = Vec3(1);
  }
}

void Canvas::Created() {
  Renderer::Created();
  ui::Registry<Canvas>::Add(this);
  FitStage();
}

void Canvas::Draw(Batch& batch) const {
  std::optional<Rect> clip;
  ui::VisitGraphics(*object(), [&](const Graphic& graphic, const ui::Inherited& state) {
    if (graphic.color.a <= 0 || state.alpha <= 0) return;
    // Neighbours with the same clip share one setting.
    if (state.clip != clip) batch.SetClip(clip = state.clip);
    graphic.Draw(batch, state.toWorld, state.alpha);
  });
  // Lifts the last clip, so that it does not cut what is drawn into the batch next.
  if (clip) batch.SetClip(std::nullopt);
}

}  // namespace quillomar
