#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace quillomar {

class Image;
class SpriteRenderer;

/// Shows one sprite out of a list on its object's sprite renderer or image.
class DisplaySpriteFrames : public Component {
 public:
  explicit DisplaySpriteFrames(std::vector<SpritePtr> sprites = {}, int index = 0)
      : displaySpriteList(std::move(sprites)), displayIndex(index) {}

  std::vector<SpritePtr> displaySpriteList;
  /// Applied in the next tick. One that is out of range shows nothing, and becomes -1.
  int displayIndex;
  Ref<SpriteRenderer> displayRender;
  Ref<Image> displayImage;

  /// Shows a frame at once. The next tick goes back to `displayIndex` if that differs.
  void changeDisplayWithIndex(int index);
  void RefreshDisplay() { changeDisplayWithIndex(displayIndex); }

  void Started() override;
  void Tick() override;

 private:
  void FindTargets();

  int m_currentDisplayIndex = -1;
};

}  // namespace quillomar
