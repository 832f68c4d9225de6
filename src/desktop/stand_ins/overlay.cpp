#include "desktop/stand_ins/overlay.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace quillomar::stand_ins {
namespace {

constexpr float kPanelBorder = 56;
constexpr float kPopSeconds = 0.25f;
constexpr Color kDim = Color::Hex(0x4a2a55, 0.6f);

}  // namespace

Ref<Object> AddOverlay(std::string name, Tier tier) {
  const Ref<Canvas> canvas = Canvas::CreateRoot(std::move(name), static_cast<int>(tier));
  canvas->overlay = true;
  canvas->object()->persistent = true;
  return canvas->object();
}

Ref<Object> AddCard(Ref<Object> overlay, Vec2 size) {
  const Ref<Image> veil = AddVeil(overlay, "Veil");
  const Ref<Object> card = AddPanel(overlay, "Card", "ui/panel", kPanelBorder, size)->object();
  card->Add<RealTimeMotion>([=](float seconds) {
    const float progress = std::min(seconds / kPopSeconds, 1.f);
    veil->color = kDim.WithAlpha(kDim.a * progress);
    card->localScale = Vec3(Lerp(0.7f, 1.f, Evaluate(Ease::OutBack, progress)));
  });
  return card;
}

void AddDismissButton(Ref<Object> card, std::string name, const std::string& picture, Vec2 position,
                      Callback then) {
  const Ref<Object> button = AddImage(card, std::move(name), picture, position)->object();
  button->Add<Button>()->onClick.Bind([=] {
    DestroyNow(card->parent());
    if (then) then();
  });
}

RealTimeMotion::RealTimeMotion(std::function<void(float)> pose)
    : m_pose(std::move(pose)), m_start(clock::realTime()) {}

void RealTimeMotion::Tick() { m_pose(static_cast<float>(clock::realTime() - m_start)); }

}  // namespace quillomar::stand_ins
