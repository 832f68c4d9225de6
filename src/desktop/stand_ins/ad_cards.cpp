#include "desktop/stand_ins/ad_cards.h"

#include "desktop/stand_ins/overlay.h"
#include "engine/core/clock.h"

namespace quillomar::stand_ins {
namespace {

constexpr float kBannerHeight = 20;

Ref<Object> AddAdCard(const std::string& caption, float height, Callback closed) {
  const Vec2 size{540, height};
  const float top = height / 2;
  const Ref<Object> card = AddCard(AddOverlay("StandInAd", Tier::AdCard), size);
  AddLabel(card, "Title", "Stand-in ad", 50, {400, 60}, {0, top - 92});

  const Ref<Object> gift = AddOrnament(card, "Gift", "ui/gift", {0, top - 240})->object();
  gift->localScale = Vec3(1.4f);
  gift->Add<RealTimeMotion>([=](float seconds) {
    gift->SetLocalEulerAngles({0, 0, 4 * std::sin(seconds * 3)});
  });
  for (const float side : {-1.f, 1.f}) {
    const Vec2 place{side * 165, top - 240 + side * 30};
    const Ref<Object> star = AddOrnament(card, "Star", "ui/star", place)->object();
    star->sizeDelta *= 70 / star->sizeDelta.x;
    star->SetLocalEulerAngles({0, 0, side * -15});
  }

  AddLabel(card, "Caption", caption, 28, {420, 80}, {0, top - 400});
  AddDismissButton(card, "CloseBtn", "ui/button_close", size / 2.f - 30.f, std::move(closed));
  return card;
}

}  // namespace

void ShowAdCard(const std::string& caption, Callback closed) {
  AddAdCard(caption, 520, std::move(closed));
}

void ShowVideoCard(const std::string& caption, std::function<void(bool)> closed) {
  const double end = clock::realTime() + kVideoSeconds;
  const Ref<Object> card =
      AddAdCard(caption, 600, [=] { closed(clock::realTime() + clock::kSlack >= end); });
  const Ref<Object> track = AddOrnament(card, "Track", "ui/progress_track", {0, -192})->object();
  const Ref<Image> fill = AddOrnament(track, "Fill", "ui/progress_fill", {0, 2});
  track->Add<RealTimeMotion>([=](float seconds) { fill->fillAmount = seconds / kVideoSeconds; });
}

Ref<Object> ShowBanner() {
  const Ref<Object> banner = AddOverlay("StandInBanner", Tier::Banner);
  // A tab: the lower half of the bar hangs out of the picture.
  const Ref<Image> tab = AddPanel(banner, "Tab", "ui/bar", 48, {300, kBannerHeight * 2 + 4});
  tab->raycastTarget = false;
  tab->object()->AnchorAt({0.5f, 0}, {0, 0});
  AddLabel(tab->object(), "Title", "Stand-in banner", 15, {280, kBannerHeight}, {0, 9});
  return banner;
}

}  // namespace quillomar::stand_ins
