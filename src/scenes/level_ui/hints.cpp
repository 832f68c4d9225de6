/*
 * Builds what shows the player where to touch and how long to wait: pointing and tapping hands,
 * the lean picture and the countdown clock. The two hand tips are put on the canvas once and left
 * inactive, while the Build functions make a new root without a parent at each call. The tapping
 * tip and the tap indicator share AddTappingHand, so a change to its clip shows in both. The
 * tapping and the clock's motions are keyframes in Skeleton clips.
 */
#include "scenes/level_ui/hints.h"

#include "engine/animation/skeleton.h"
#include "engine/ui/canvas.h"
#include "game_ui/indicators/count_down_clock.h"
#include "game_ui/indicators/tap_indicator.h"
#include "scenes/common/props.h"

namespace quillomar {
namespace {

constexpr int kHandOrder = 30;
constexpr int kClockOrder = 50;

void DrawAt(Ref<Object> object, int order) {
  // A canvas of its own gives the object a drawing order that doesn't depend on its place among
  // its siblings.
  const Ref<Canvas> place = object->Add<Canvas>();
  place->sortingLayer = "UI";
  place->sortingOrder = order;
}

/// It leans, and its fingertip stops a little short, so that what it points at stays in view.
Ref<Object> AddHand(Ref<Object> parent, std::string name) {
  const Ref<Object> hand = AddOrnament(parent, std::move(name), "ui/hand")->object();
  // A pivot above 1 lies outside the picture, 17% of its height over the top edge. That is the gap
  // between fingertip and origin, and the hand also turns about this point.
  hand->pivot = {0.365f, 1.17f};
  hand->sizeDelta *= 0.88f;
  hand->SetLocalEulerAngles({0, 0, 20});
  return hand;
}

/// A hand that taps for ever, with a ripple at each touch.
Ref<Object> AddTappingHand(Ref<Object> parent, std::string name) {
  const Ref<Object> root = AddGroup(parent, std::move(name));
  const Ref<Object> ring = AddOrnament(root, "Area", "ui/tap_ring")->object();
  const Ref<Object> finger = AddHand(root, "Finger");
  const auto parts = root->Add<TapIndicator>();
  parts->area = ring;
  parts->finger = finger;

  const auto skeleton = root->Add<Skeleton>();
  skeleton->autoPlay = "tap";
  // The finger comes up from the lower right, touches from 0.3 to 0.45 and is back at 0.9 with the
  // values it had at 0, so the loop has no jump. The ring starts to show just before the touch, at
  // 0.25, and has faded out by 0.95.
  skeleton->clips.push_back({
      .name = "tap",
      .duration = 1,
      .loops = true,
      .tracks = {{finger, Channel::X, {{0, 14}, {0.3f, 0}, {0.45f, 0}, {0.9f, 14}}},
                 {finger, Channel::Y, {{0, -26}, {0.3f, 0}, {0.45f, 0}, {0.9f, -26}}},
                 {finger,
                  Channel::Scale,
                  {{0, 1.05f}, {0.3f, 0.88f}, {0.45f, 0.88f}, {0.9f, 1.05f}}},
                 {ring, Channel::Scale, {{0.28f, 0.3f}, {0.95f, 1.15f, Ease::OutQuad}}},
                 {ring, Channel::Alpha, {{0.25f, 0}, {0.32f, 1}, {0.6f, 1}, {0.95f, 0}}}},
  });
  return root;
}

}  // namespace

void AddHandTips(Ref<Object> canvas) {
  for (const auto& tip : {AddHand(canvas, "HandUITip"), AddTappingHand(canvas, "HandClickTip")}) {
    DrawAt(tip, kHandOrder);
    tip->SetActive(false);
  }
}

Ref<Object> BuildTapIndicator() { return AddTappingHand({}, "TapIndicator"); }

Ref<Object> BuildLeanIndicator() { return AddOrnament({}, "LeanIndicator", "ui/tilt")->object(); }

Ref<Object> BuildCountDownClock() {
  const Ref<Object> root = Object::Create("CountDownClock");
  DrawAt(root, kClockOrder);
  // The clock stays in the scene when it is done, so its dimmer must let touches through.
  AddVeil(root, "Mask")->raycastTarget = false;

  const Ref<Object> armature = AddGroup(root, "Clock");
  const auto addPart = [](Ref<Object> parent, std::string name, const char* picture, int order) {
    const Ref<SpriteRenderer> part = AddSprite(parent, std::move(name), picture);
    part->sortingLayer = "UI";
    part->sortingOrder = order;
    return part->object();
  };
  // The face is drawn at 51 and the hand at 52, over the dimmer on the root's canvas at 50.
  const Ref<Object> face = addPart(armature, "Face", "ui/clock_face", kClockOrder + 1);
  // A child of the face, so it sways and shakes along with it.
  const Ref<Object> hand = addPart(face, "Hand", "ui/clock_hand", kClockOrder + 2);

  const Track sway{face, Channel::Angle, {{0, -3}, {1, 3}, {2, -3}}};
  // One full turn clockwise in 3 seconds, linear so that the hand keeps an even pace. The shaking
  // in `ring` begins at 3, when the turn ends, and fills the last half second of the clip's 3.5.
  const Track round{hand, Channel::Angle, {{0, 0}, {3, -360, Ease::Linear}}};
  const Track ring{
      face, Channel::Angle, {{3, 0}, {3.1f, 8}, {3.2f, -8}, {3.3f, 8}, {3.4f, -8}, {3.5f, 0}}};
  armature->Add<Skeleton>()->clips = {{"1standby", 2, true, {sway}},
                                      {"2work", 3.5f, false, {round, ring}}};
  root->Add<CountDownClock>();
  return root;
}

}  // namespace quillomar
