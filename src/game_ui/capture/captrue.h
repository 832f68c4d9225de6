#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace quillomar {

class Camera;
class RawImage;

/// Takes one photo when its object starts, with the UI out of the way, and hands it to the painter
/// on `eatPic`. The photo has a pixel for each canvas unit of the stage, so a canvas at the world's
/// origin shows it exactly in place. It is clear wherever the camera's layers draw nothing.
class Captrue : public Component {
 public:
  /// Shows the photo; it may be inactive. Its AspectFitter, if it has one, is switched off.
  Ref<RawImage> pic;
  /// Activated by the capture. It carries a RenderTexturePainter.
  Ref<Object> eatPic;
  /// Grows by the size given to `pic`.
  Ref<Object> photoIn;
  Ref<Camera> captruCamers;

  /// Draws the camera at the size of the canvas and cuts `rect` out, clamped to the picture.
  TexturePtr CaptureCamera(Ref<Camera> camera, Rect rect) const;

  void Started() override;
  void Destroyed() override;

 private:
  Routine TakePhoto();

  std::string m_bytes;
  Rect m_rect;
};

}  // namespace quillomar
