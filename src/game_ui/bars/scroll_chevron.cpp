/*
 * Scrolls a vertical list by one stride per tap and keeps its arrow in step with the scroll
 * position.
 */
#include "game_ui/bars/scroll_chevron.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace quillomar {

float ScrollChevron::range() const {
  return std::max(0.f, view->content->size().y - view->viewSize().y);
}

bool ScrollChevron::atEnd() const {
  constexpr float kNearEnough = 20;
  return view->content->anchoredPosition().y > range() - kNearEnough;
}

void ScrollChevron::OnPointerClick(PointerEvent&) {
  const Ref<Object> content = view->content;
  // With a range of 400 and a stride of 300, taps go to 300, to 400 and then back to 0.
  const float to = atEnd() ? 0 : std::min(content->anchoredPosition().y + stride, range());
  // Leftover momentum would pull against the tween.
  view->StopMovement();
  tween::Stop(content);
  tween::AnchoredMoveY(content, to, 0.4f);
}

void ScrollChevron::LateTick() {
  arrow->SetActive(range() > 0);
  arrow->localScale.y = atEnd() ? -1 : 1;
}

}  // namespace quillomar
