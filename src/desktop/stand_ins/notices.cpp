#include "desktop/stand_ins/notices.h"

#include <algorithm>

#include "desktop/stand_ins/overlay.h"
#include "engine/ui/canvas.h"

namespace quillomar::stand_ins {
namespace {

constexpr float kToastSeconds = 2.5f;
constexpr float kToastFade = 0.25f;

/// A label as small as its words allow, and at most `width` across.
Ref<Object> AddFittedLabel(const std::string& words, int fontSize, float width) {
  const Ref<Text> label = AddLabel({}, "Message", words, fontSize, {width, 0});
  label->object()->sizeDelta = {std::min(width, label->preferredWidth()), label->preferredHeight()};
  return label->object();
}

}  // namespace

void ShowAlert(const std::string& message) {
  const Ref<Object> label = AddFittedLabel(message, 32, 440);
  const Vec2 size{540, label->sizeDelta.y + 310};
  const Ref<Object> card = AddCard(AddOverlay("Alert", Tier::Alert), size);
  AddOrnament(card, "Picture", "ui/dialog_tip", {0, size.y / 2 - 125});
  label->SetParent(card, Keep::Local);
  label->SetAnchoredPosition({0, -70});
  AddDismissButton(card, "OkBtn", "ui/button_yes", {0, 10 - size.y / 2});
}

void ShowToast(const std::string& message) {
  DestroyNow(scene::Find("/Toast"));
  const Ref<Object> toast = AddOverlay("Toast", Tier::Toast);
  const Ref<Object> label = AddFittedLabel(message, 30, 420);
  const Vec2 size = label->sizeDelta + Vec2(160, 66);

  const Ref<Image> pill = AddPanel(toast, "Pill", "ui/bar", 48, size);
  pill->raycastTarget = false;
  pill->object()->AnchorAt({0.5f, 0.14f}, {0, 0});
  const Ref<Object> star = AddOrnament(pill->object(), "Star", "ui/star")->object();
  star->sizeDelta *= 60 / star->sizeDelta.x;
  star->AnchorAt({0, 0.5f}, {66, 4});
  label->SetParent(pill->object(), Keep::Local);
  label->SetAnchoredPosition({32, 3});

  const Ref<AlphaGroup> fade = toast->Add<AlphaGroup>();
  toast->Add<RealTimeMotion>([=](float seconds) {
    fade->alpha = std::clamp(std::min(seconds, kToastSeconds - seconds) / kToastFade, 0.f, 1.f);
    if (seconds >= kToastSeconds) Destroy(toast);
  });
}

}  // namespace quillomar::stand_ins
