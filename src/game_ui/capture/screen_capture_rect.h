#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace quillomar {

class RenderTexturePainter;

/// Photographs chosen objects alone, by lending them to the layer "ScreenShot" that `renderCamera`
/// sees, and hands the picture to sprites and painters. Rectangles are clamped to the screen.
class ScreenCaptureRect : public Component {
 public:
  /// Without an active zone, the picture is `captureSize` world units around this object, at 100
  /// pixels a unit, moved by `captureOffset` pixels.
  Vec2 captureOffset{0, 0};
  Vec2 captureSize{0.5f, 0.5f};
  Ref<Camera> renderCamera;
  /// Its child 0 marks the picture's top left, and its child 1 the bottom right.
  Ref<Object> m_camereZone;
  /// These get every picture.
  Ref<RenderTexturePainter> outPutPainter;
  Ref<SpriteRenderer> outPutSprite;
  /// These get only the first.
  std::vector<Ref<RenderTexturePainter>> outPutPainters;
  std::vector<Ref<SpriteRenderer>> outPutSprites;
  /// For setting up `renderCamera`. The capture itself always uses "ScreenShot".
  std::string screenShotLayer = "ScreenShot";
  /// A scene may set it; the capture leaves it alone.
  Ref<SpriteRenderer> defaultRender;
  /// The targets to start with.
  std::vector<Ref<Object>> captureList;
  /// The first picture has been taken, and the receivers scaled to show it at its true size.
  bool scaleOnce = false;

  void AddCaptureTarget(Ref<Object> target) { _captureList.push_back(target); }
  /// The next picture counts as the first again.
  void ClearAllCaptureTarget();

  /// Null when there are no targets.
  TexturePtr Capture();
  /// Pixels of the screen as it is.
  TexturePtr Capture(Rect rect) const;
  TexturePtr CaptureCamera(Ref<Camera> camera, Rect rect) const;

  /// How much of the targets shows, against the first time that `key` was asked. It stays 1 when
  /// nothing showed then.
  float CaculateTransparentPercent(const std::string& key);
  void ClearTransparentPercent(const std::string& key) { _alphaDic.erase(key); }
  void ClearAllTransparentPercent() { _alphaDic.clear(); }

  /// Sets the layer of all its descendants too.
  static void setLayer(Ref<Object> target, int layer);

  void Started() override;

 private:
  Rect Frame() const;
  void HandOut(const TexturePtr& picture);

  std::vector<Ref<Object>> _captureList;
  /// Each target and descendant, with its layer before the last capture.
  std::vector<std::pair<Ref<Object>, int>> _captureListLayer;
  std::map<std::string, int> _alphaDic;
};

}  // namespace quillomar
