#pragma once

#include "engine/render/camera.h"

namespace quillomar {

/// A painter's canvas has this many pixels to a local unit of its object.
constexpr float kCanvasPixelsPerUnit = 100;

/// The world point of a screen point. An empty camera is the main one.
inline Vec3 PenPoint(Vec2 screenPos, Ref<Camera> camera) {
  return (camera ? camera : Camera::main())->ScreenToWorld(screenPos);
}

}  // namespace quillomar
