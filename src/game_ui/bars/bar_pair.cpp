/*
 * Moves a pair of bars and the icon groups of the second one. The slides go through Slide(), which
 * picks the axis from the edge. Present() takes a group into the content and ParkGroups() takes it
 * out, so parking has to come first when another group is to take its place. Hiding the second bar
 * leaves its group in the content.
 */
#include "game_ui/bars/bar_pair.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {
namespace {

constexpr Vec2 kParkingPlace{2000, 2000};

void Deselect(Ref<Object> group) {
  const Ref<ToggleGroup> choices = group->Get<ToggleGroup>();
  if (!choices) return;
  // The group would otherwise insist on one marked icon.
  choices->allowSwitchOff = true;
  for (const Ref<Object>& icon : group->children()) {
    if (const Ref<Toggle> toggle = icon->Get<Toggle>()) toggle->SetOn(false);
  }
  choices->allowSwitchOff = false;
}

}  // namespace

Tween BarPair::Slide(Ref<Object> bar, float to, float delay, const char* sound) const {
  // An older slide that ran on would pull the bar elsewhere, and the end of a slide out would
  // switch it off.
  tween::Stop(bar);
  AudioManager::Instance()->PlaySoundEffect(sound, 1, delay);
  const auto move = edge == Edge::Left ? tween::AnchoredMoveX : tween::AnchoredMoveY;
  return move(bar, to, 0.4f).Delayed(delay);
}

Tween BarPair::SlideIn(const Bar& bar, float delay) const {
  bar.object->SetActive(true);
  return Slide(bar.object, bar.shown, delay, "UI/RopeSwing");
}

Tween BarPair::SlideOut(const Bar& bar, float delay) const {
  return Slide(bar.object, bar.hidden, delay, "UI/tray_out");
}

void BarPair::PutFirstAway(float delay, Ease ease) const {
  SlideOut(first, delay).Eased(ease).OnComplete([bar = first.object] { bar->SetActive(false); });
}

void BarPair::PutSecondAway() const {
  // Stays off through the wait and the slide, 0.8 seconds in all, until Present() turns it on
  // again.
  content->GetOrAdd<AlphaGroup>()->blocksRaycasts = false;
  SlideOut(second, 0.4f).OnComplete([content = content, bar = second.object] {
    for (const Ref<Object>& group : content->children()) Deselect(group);
    bar->SetActive(false);
    bar->Find("CloseBtn")->SetActive(false);
  });
}

void BarPair::Present(Ref<Object> group, float delay) const {
  second.object->SetActive(true);
  group->SetActive(true);
  group->SetParent(content);
  group->localScale = Vec3(1);
  // A parked group is inactive, so it may never have been measured.
  if (const Ref<LayoutGroup> layout = group->Get<LayoutGroup>()) layout->Arrange();
  content->SetAnchoredPosition({0, 0});
  content->GetOrAdd<AlphaGroup>()->blocksRaycasts = true;

  // Has to be read after Arrange(). On the left, a group 600 high starts at 300 and rolls to 0; at
  // the bottom, one 800 wide starts at -400.
  const Vec2 size = group->size();
  tween::Stop(group);
  Tween roll;
  if (edge == Edge::Left) {
    content->sizeDelta.y = size.y;
    group->SetAnchoredPosition({0, size.y / 2});
    roll = tween::AnchoredMoveY(group, 0, 0.75f);
  } else {
    content->sizeDelta.x = size.x;
    group->SetAnchoredPosition({-size.x / 2, 0});
    roll = tween::AnchoredMoveX(group, 0, 0.75f);
  }
  roll.Eased(Ease::InOutSine).Delayed(delay);
}

void BarPair::ParkGroups() const {
  for (const Ref<Object>& group : content->children()) {
    // The next show may cut a slide short. An icon left marked would not answer when it is back.
    Deselect(group);
    tween::Stop(group);
    group->SetParent(parking);
    group->SetAnchoredPosition(kParkingPlace);
    group->SetActive(false);
  }
}

}  // namespace quillomar
