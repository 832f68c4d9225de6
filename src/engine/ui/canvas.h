#pragma once

#include "engine/render/renderer.h"

namespace quillomar {

/// One entry in the drawing order, which draws the graphics below it depth first. Their z is
/// ignored.
///
/// A canvas with no other above it is a root: its rectangle is the stage in canvas units and its
/// scale a hundredth. One below another takes a place of its own in the order, with its graphics.
/// A canvas whose z lies outside the camera's clips is out of the picture and takes no hits.
class Canvas final : public Renderer {
 public:
  /// Makes a root canvas in the plane z = 0, on the sorting layer "UI".
  static Ref<Canvas> CreateRoot(std::string name, int sortingOrder = 0);

  /// From the main camera.
  float planeDistance() const;
  void SetPlaneDistance(float distance);

  /// Gives a root the stage's size. The layout pass calls it, so that resizes are followed.
  void FitStage();

  void Created() override;
  void Draw(Batch& batch) const override;

 private:
  bool m_isRoot = false;
};

/// Fades all the graphics below it together.
class AlphaGroup final : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
};

/// Clips the graphics below it, and their hits, to its rectangle.
class RectMask final : public Component {};

}  // namespace quillomar
