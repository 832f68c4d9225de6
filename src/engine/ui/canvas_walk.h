#pragma once

#include <functional>
#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace quillomar::ui {

/// What a graphic gets from its object and from those above it.
struct Inherited {
  Affine toWorld;
  float alpha = 1;
  bool takesHits = true;
  /// In the world.
  std::optional<Rect> clip;
};

using GraphicVisitor = std::function<void(const Graphic&, const Inherited&)>;

/// Visits the showing graphics of `top` and below it as they are drawn, without nested canvases.
/// Drawing and hit testing share this walk, so what is seen is what is touched.
void VisitGraphics(const Object& top, const GraphicVisitor& visit);

}  // namespace quillomar::ui
