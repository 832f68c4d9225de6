#pragma once

#include <optional>

#include "engine/core/layer.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace quillomar {

class Renderer;

/// An orthographic view along +z. Only the main camera draws to the screen.
class Camera : public Component {
 public:
  static constexpr float kDistance = 30;

  /// Makes the "Main Camera" of a scene, at z = -30.
  static Ref<Camera> CreateMain();
  /// The newest living camera whose object is tagged "MainCamera".
  static Ref<Camera> main();

  float nearClip = 0.3f;
  float farClip = 1000;
  LayerMask layers = kAllLayers;
  Color background = kWhite;

  /// Half the height of the view in world units. It follows the stage until it is set.
  float orthographicSize() const;
  void SetOrthographicSize(float size) { m_size = size; }
  /// The part of the world in view.
  Rect view() const;
  /// Whether a world z lies between the clips.
  bool Sees(float z) const;
  /// Whether a renderer is on one of its layers, between its clips and no overlay.
  bool Shows(const Renderer& renderer) const;

  /// The z of a screen point is its distance from the camera.
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  Vec3 ScreenToWorld(Vec2 screenPoint) const { return ScreenToWorld(Vec3(screenPoint, 0)); }
  Vec3 WorldToScreen(Vec3 world) const;

  /// Draws the view over the whole of a render texture, on top of what it holds, without overlays.
  void RenderInto(Texture& target) const;

  void Created() override;

 private:
  void Enlist();

  std::optional<float> m_size;
};

}  // namespace quillomar
