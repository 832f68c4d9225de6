/*
 * Makes random trouble with two fingers, the focus and the window size. Prank plays one whole act
 * with the first finger through the Player, which runs frames as it goes, while Disturb makes at
 * most a few changes for a single frame and runs none. Both draw from the same dice, so an equal
 * seed gives equal acts only if the calls come in the same order. CalmDown undoes what Disturb may
 * have left behind.
 */
#include "autoplay/mischief.h"

#include <array>

#include "autoplay/chores.h"
#include "autoplay/party_table.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer.h"
#include "level/cake/bars.h"
#include "level/game_view_controller.h"
#include "level/habits.h"

namespace quillomar::autoplay {
namespace {

constexpr int kSecondFinger = 1;

// A child moves with its parents, so the search climbs until it finds a tween or runs out of
// parents.
bool IsMoving(Ref<Object> object) {
  return object && (tween::IsTweening(object) || IsMoving(object->parent()));
}

}  // namespace

// The standard distributions differ from one library to the next, and a seed must replay anywhere.
int Mischief::Roll(int min, int max) { return min + static_cast<int>(m_dice() % (max - min + 1)); }

void Mischief::Prank() {
  // Dragging is listed three times, which gives it 3 chances in 8.
  static constexpr std::array kPranks{
      &Mischief::TapAbout,     &Mischief::DoubleTap,    &Mischief::Hammer, &Mischief::DragAnywhere,
      &Mischief::DragAnywhere, &Mischief::DragAnywhere, &Mischief::HoldOn, &Mischief::UseBothHands};
  // The scene is tested first because OpenBar reads the level's own UI.
  if (scene::name() == "Level1" && OpenBar() >= 0 && OneIn(3)) return FiddleWithBar();
  (this->*kPranks[Roll(0, kPranks.size() - 1)])();
}

void Mischief::Disturb() {
  if (m_secondFingerDown) {
    // Stays down for 20 calls on average, moving to a new point at each, and lifts when the roll
    // hits.
    m_secondFingerDown = !OneIn(20);
    (m_secondFingerDown ? input::Move : input::Release)(Anywhere(), kSecondFinger);
  } else if (input::pointerHeld() && OneIn(90)) {
    const Vec2 point = Something();
    m_secondFingerDown = !m_isOffLimits(point);
    if (m_secondFingerDown) input::Press(point, kSecondFinger);
  }
  // Focus is lost once in 240 calls on average and comes back after about 15, so the game is
  // without it for roughly 1/17 of the time.
  if (OneIn(m_focused ? 240 : 15)) input::SetFocused(m_focused = !m_focused);
  if (OneIn(300)) Resize();
}

// Each flag is cleared as it is read, so a second call does nothing.
void Mischief::CalmDown() {
  if (std::exchange(m_secondFingerDown, false)) input::Release(Anywhere(), kSecondFinger);
  if (!std::exchange(m_focused, true)) input::SetFocused(true);
}

void Mischief::Resize() {
  constexpr std::array<Vec2, 3> kStages{{{640, 960}, {720, 960}, {640, 1136}}};
  screen::SetWindowSize(OneIn(2) ? kStages[Roll(0, 2)] : Vec2{Roll(200, 1400), Roll(300, 1200)});
}

void Mischief::TapAbout() {
  for (int taps = Roll(1, 6); taps > 0; --taps) {
    Tap(OneIn(2) ? Anywhere() : Something());
    m_player.Frames(Roll(0, 8));
  }
}

void Mischief::DoubleTap() {
  const Vec2 point = Something();
  Tap(point);
  m_player.Frames(Roll(0, 10));
  Tap(point);
}

/// Quicker than the frames go by.
void Mischief::Hammer() {
  // Goes to the input directly, since the Player's Press would run a frame before the finger
  // lifts. The limits are asked again before each tap, because the game has moved on by two
  // frames.
  const Vec2 point = Something();
  for (int taps = Roll(3, 12); taps > 0 && !m_isOffLimits(point); --taps) {
    input::Press(point);
    input::Release(point);
    m_player.Frames(2);
  }
}

void Mischief::DragAnywhere() {
  Press(OneIn(5) ? Anywhere() : Something());
  Wander();
  m_player.Release();
}

/// Long enough for the game to go on to something else under the finger.
void Mischief::HoldOn() {
  Press(Something());
  m_player.Frames(Roll(20, 150));
  if (OneIn(2)) Wander();
  m_player.Release();
}

/// The other hand comes down first, and either may let go first.
void Mischief::UseBothHands() {
  const Vec2 other = Something();
  if (m_isOffLimits(other)) return;
  input::Press(other, kSecondFinger);
  m_player.Frames(Roll(1, 4));
  Press(Something());
  const bool otherStays = OneIn(2);
  if (!otherStays) input::Release(other, kSecondFinger);
  Wander();
  m_player.Release();
  if (otherStays) input::Release(OneIn(2) ? other : Anywhere(), kSecondFinger);
  m_player.Frames(2);
}

/// Picks, remove, Back and Next in any order, with no care for whether they are ready or in view.
void Mischief::FiddleWithBar() {
  const auto view = scene::FindFirst<Level1::GameViewController>();
  // A tap may close the bar or end the level, so both are looked at again before each touch.
  for (int touches = Roll(1, 5); touches > 0 && view && OpenBar() >= 0; --touches) {
    const int what = Roll(1, 10);
    const Ref<Object> target = what <= 5   ? IconOf(Roll(1, Level1::bars::kChoices))
                               : what <= 7 ? IconOf(Level1::bars::kRemoveIcon)
                               : what <= 9 ? view->forwardButton
                                           : Level1::ui()->btnNext;
    const Vec2 point = Player::At(target);
    const Vec2 middle = Player::At(Level1::ui()->m_SecondContent->parent());
    if (what > 7 || Player::InReach(target)) {
      Tap(point);
    } else {
      Press(middle);
      // Drags by as much as the icon is away from the middle. With the middle at 400 and the icon
      // at 100, the finger goes from 400 to 700, which would carry the icon 300 along.
      m_player.SlideTo(2.f * middle - point, 0.1f);
      m_player.Release();
    }
    m_player.Frames(Roll(0, 20));
  }
}

Vec2 Mischief::Anywhere() {
  // Rolls in thousandths of the window. At a width of 640 the rare wide roll reaches from -128 to
  // 767.
  const int beyond = OneIn(8) ? 200 : 0;
  return screen::size() * Vec2{Roll(-beyond, 999 + beyond), Roll(-beyond, 999 + beyond)} / 1000.f;
}

Vec2 Mischief::Something() {
  std::vector<Vec2> all, moving;
  for (const Ref<Component>& component : scene::FindAll<Component>()) {
    if (!dynamic_cast<PressHandler*>(component.get()) && !component.As<Collider>()) continue;
    const Vec2 point = Player::At(component);
    if (!IsOnStage(point) || m_isOffLimits(point)) continue;
    all.push_back(point);
    if (IsMoving(component->object())) moving.push_back(point);
  }
  const std::vector<Vec2>& choices = !moving.empty() && !OneIn(3) ? moving : all;
  if (choices.empty()) return Anywhere();
  const Vec2 middle = choices[Roll(0, static_cast<int>(choices.size()) - 1)];
  // The shift comes after the limits were tested, so whoever presses here has to test the point
  // again.
  return middle + Vec2{Roll(-15, 15), Roll(-15, 15)};
}

// Rolls until a point is allowed, so some part of the stage must be.
void Mischief::Press(Vec2 point) {
  while (m_isOffLimits(point)) point = Anywhere();
  m_player.Press(point);
}

void Mischief::Tap(Vec2 point) {
  Press(point);
  if (OneIn(3)) m_player.Frames(Roll(1, 6));
  m_player.Release();
}

void Mischief::Wander() {
  for (int strokes = Roll(1, 3); strokes > 0; --strokes) {
    const Vec2 goal = OneIn(3) ? Something() : Anywhere();
    m_player.SlideTo(goal, static_cast<float>(Roll(1, 20)) / 60);
    if (OneIn(4)) m_player.Frames(Roll(1, 20));
  }
}

}  // namespace quillomar::autoplay
