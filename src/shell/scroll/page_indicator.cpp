/*
 * Lays out a centred row of dots and gives the current page's dot the selected sprite. A tap goes
 * from the dot through OnPageItemClick to the attached view; a SnapView that turns then calls
 * ShowPage here, which moves the highlight.
 */
#include "shell/scroll/page_indicator.h"

#include "engine/core/input.h"

namespace quillomar {
namespace {

class Dot : public Image, public PressHandler {
 public:
  explicit Dot(Ref<PageIndicator> indicator) : m_indicator(indicator) {}

  void OnPointerClick(PointerEvent& event) override {
    if (m_indicator->interactive) m_indicator->OnPageItemClick(object(), event);
  }

 private:
  Ref<PageIndicator> m_indicator;
};

}  // namespace

void PageIndicator::Build(int count) {
  if (!defaultState || !selectedState) return;
  // At once, because a dot's place among its siblings is its page.
  for (const Ref<Image>& dot : std::exchange(m_dots, {})) {
    if (dot) DestroyNow(dot->object());
  }
  m_PageItemWidth = defaultState->nativeSize().x;
  m_PageItemHeight = defaultState->nativeSize().y;
  m_layer = object()->layer;
  const float pitch = m_PageItemWidth + space;
  for (int i = 0; i < count; ++i) {
    // The offsets are symmetric about zero: three dots at a pitch of 30 land at -30, 0 and 30.
    m_dots.push_back(AddDot(pitch * static_cast<float>(2 * i - (count - 1)) / 2));
  }
  // The remembered page survives a rebuild, but no dot is highlighted if it lies beyond the new
  // count.
  Paint();
}

Ref<Image> PageIndicator::AddDot(float x) {
  const Ref<Object> item = Object::Create("PageItem", object());
  item->layer = m_layer;
  item->sizeDelta = {m_PageItemWidth, m_PageItemHeight};
  item->SetAnchoredPosition({x, 0});
  const Ref<Image> dot = item->Add<Dot>(this);
  dot->color = color;
  dot->material = material;
  return dot;
}

void PageIndicator::ShowPage(int pageIndex) {
  if (pageIndex < 0 || pageIndex >= std::ssize(m_dots)) return;
  m_prevPage = pageIndex;
  Paint();
}

void PageIndicator::OnPageItemClick(Ref<Object> go, const PointerEvent&) {
  IPage* view = iPage();
  // A tap made while several fingers are down is ignored.
  if (view && input::touchCount() <= 1) view->ShowPage(go->siblingIndex());
}

void PageIndicator::Paint() {
  for (int i = 0; i < std::ssize(m_dots); ++i) {
    m_dots[i]->sprite = i == m_prevPage ? selectedState : defaultState;
  }
}

}  // namespace quillomar
