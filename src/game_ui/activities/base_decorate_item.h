#pragma once

#include "engine/animation/skeleton.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar {

/// The thing that a decoration popup decorates. Colliders on the layer "UI" give its shape.
class BaseDecorateItem : public Component {
 public:
  /// These four are found among its children.
  Ref<Object> stickerContainer;
  Ref<RenderTexturePainter> mainPaint;
  Ref<SpriteRenderer> baseDisplay, pattern;
  /// For an item whose backgrounds or patterns are the displays of a slot; may be empty.
  Ref<Slot> colorSlot, patternSlot;

  void Created() override;
};

}  // namespace quillomar
