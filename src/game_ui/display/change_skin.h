#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace quillomar {

class DisplaySpriteFrames;
class RenderTexturePainter;
class ScribbleTool;
class Slot;
class SpriteRenderer;

/// The number after the last "_" of a name: 3 for "horse_3". Throws when there is none.
int NumberInName(std::string_view name);

/// Swaps what things show. A `url` is a streaming picture's path without ".png"; one that cannot be
/// read is logged and changes nothing. The caller runs the loaders on a component of its own.
class ChangeSkin {
 public:
  static ChangeSkin& GetInstance();

  Routine ChangeSourceTex(std::string url, Ref<RenderTexturePainter> painter,
                          Ref<ScribbleTool> tool);
  /// Loads one after another, each into all the painters and tools.
  Routine ChangeSourceTexs(std::vector<std::string> urls,
                           std::vector<Ref<RenderTexturePainter>> painters,
                           std::vector<Ref<ScribbleTool>> tools);
  Routine ChangeSpriteRender(std::string url, Ref<SpriteRenderer> renderer);

  void ChangeCanvas(Ref<RenderTexturePainter> painter, int width, int height);
  /// Icon N shows frame N - 1.
  void ChangePicWithIcon(Ref<Object> icon, Ref<DisplaySpriteFrames> display);
  /// Icon N shows display N.
  void ChangePicWithIcon(Ref<Object> icon, Ref<Slot> slot);
  /// Finishes a painting at once.
  void PaintOver(Ref<ScribbleTool> tool, Ref<RenderTexturePainter> painter, Callback callback);

 private:
  ChangeSkin() = default;
};

}  // namespace quillomar
