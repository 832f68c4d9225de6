#pragma once

#include "engine/ui/image.h"

namespace quillomar {

/// An image that is easier to touch than it looks: the picture is drawn smaller than the rectangle.
class ExtendImage : public Image {
 public:
  using Image::Image;

  /// How much wider and higher the rectangle is than the picture. One that is too small for it
  /// shows the picture unshrunk.
  Vec2 extend{0, 0};

  void OnPopulateMesh(Mesh& mesh) const override;
  void SetNativeSize() override;
};

}  // namespace quillomar
