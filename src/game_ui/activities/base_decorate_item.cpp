/*
 * Looks up the item's parts by child name or component when it is created; a renderer whose named
 * child is missing stays empty.
 */
#include "game_ui/activities/base_decorate_item.h"

namespace quillomar {

void BaseDecorateItem::Created() {
  const auto rendererOf = [this](std::string_view name) {
    const Ref<Object> child = object()->Find(name);
    return child ? child->Get<SpriteRenderer>() : nullptr;
  };
  stickerContainer = object()->Find("StickerContainer");
  mainPaint = object()->GetInChildren<RenderTexturePainter>();
  baseDisplay = rendererOf("BaseDisplay");
  pattern = rendererOf("Pattern");
}

}  // namespace quillomar
