#pragma once

#include "engine/ui/image.h"

namespace quillomar {

/// An image that is easier to touch than it looks: the picture is drawn smaller than the rectangle.
class ExtendImage : public Image {
 public:
  using Image::Image;

  /// How much wider and higher the rectangle is than the picture. One that is too small for it
  /// shows the picture unshrunk.
  Vec2 extend() const { return m_Extend; }
  void SetExtend(Vec2 extend) { m_Extend = extend; }

  void OnPopulateMesh(Mesh& mesh) const override;
  void SetNativeSize() override;

 private:
  Vec2 m_Extend{0, 0};
};

}  // namespace quillomar
