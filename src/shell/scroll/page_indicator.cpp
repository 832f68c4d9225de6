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
  const Vec2 size = defaultState->nativeSize();
  const float pitch = size.x + space;
  for (int i = 0; i < count; ++i) {
    const Ref<Object> item = Object::Create("PageItem", object());
    item->layer = object()->layer;
    item->sizeDelta = size;
    item->SetAnchoredPosition({pitch * static_cast<float>(2 * i - (count - 1)) / 2, 0});
    const Ref<Image> dot = item->Add<Dot>(this);
    dot->color = color;
    dot->material = material;
    m_dots.push_back(dot);
  }
  Paint();
}

void PageIndicator::ShowPage(int pageIndex) {
  if (pageIndex < 0 || pageIndex >= std::ssize(m_dots)) return;
  m_prevPage = pageIndex;
  Paint();
}

void PageIndicator::OnPageItemClick(Ref<Object> go, const PointerEvent&) {
  IPage* view = dynamic_cast<IPage*>(iPage.get());
  if (view && input::touchCount() <= 1) view->ShowPage(go->siblingIndex());
}

void PageIndicator::Paint() {
  for (int i = 0; i < std::ssize(m_dots); ++i) {
    m_dots[i]->sprite = i == m_prevPage ? selectedState : defaultState;
  }
}

}  // namespace quillomar
