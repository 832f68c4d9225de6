/*
 * Plays finger gestures on sprites and canvas buttons and checks which callbacks or messages
 * follow, and in what order. Callbacks write words into one diary, and TakeDiary hands over what
 * has gathered and empties it, so each expectation covers the gestures since the last one. The
 * final test goes through SpriteLayerInputManager, whose messages TouchEars notes with the name of
 * the object that heard them.
 */
#include "interaction/sprite_layer_input_manager.h"
#include "interaction/sprite_touch.h"
#include "interaction/sprite_touch_scale.h"
#include "scenes/common/buttons.h"
#include "support/table_test.h"

namespace quillomar {
namespace {

class TapsTest : public TableTest {};

TEST_F(TapsTest, ASpriteClicksOnAQuickReleaseOverItself) {
  const auto touch = AddThing("Gem")->object()->Add<SpriteTouch>();
  touch->layerMask = MaskOf("Default");
  touch->onDown.Bind(Note("down"));
  touch->onClick.Bind(Note("click"));
  touch->onUp.Bind(Note("up"));
  AddThing("Lid", {0.7f, 0, -1});
  const Vec2 gem = At({0, 0, 0}), lid = At({0.4f, 0, 0});

  // One frame separates a click from a mere press: held for 28 frames the sprite clicks, held for
  // 29 it does not.
  Drag(gem, gem, 28);
  EXPECT_EQ(TakeDiary(), "down click up");
  Drag(gem, gem, 29);
  EXPECT_EQ(TakeDiary(), "down up");
  Drag(gem, lid, 2);
  EXPECT_EQ(TakeDiary(), "down up");

  Press(gem);
  input::SetFocused(false);
  Frames(2);
  input::SetFocused(true);
  EXPECT_EQ(TakeDiary(), "down up") << "losing the focus is no click";

  // Three taps share one empty diary: beside the gem, on the gem while its touch is off, and on
  // the gem under an icon. The icon comes last because it stays over the gem.
  Tap(lid);
  touch->SetTouchEnable(false);
  Tap(gem);
  touch->SetTouchEnable(true);
  AddIcon(canvas, "Button");
  Tap(gem);
  EXPECT_EQ(TakeDiary(), "");
}

TEST_F(TapsTest, ASpriteSwellsWhilePressed) {
  const Ref<Object> gem = AddThing("Gem")->object();
  gem->Add<SpriteTouchScale>();
  Press(At(gem));
  Play(0.15f);
  EXPECT_THAT(gem->localScale, Near(Vec3(1.1f)));
  MoveTo({0, 0});
  Release();
  Play(0.15f);
  EXPECT_THAT(gem->localScale, Near(Vec3(1)));
}

TEST_F(TapsTest, AButtonSquashesWideFirstEvenWhenMirrored) {
  const auto button = AddButton(canvas, "Button", "");
  button->during = 0.4f;
  for (const float side : {1.f, -1.f}) {
    // The release goes back to baseScale, so both scales are mirrored together. With side -1, x is
    // expected at -1.14 and then -0.86, keeping its sign.
    button->object()->localScale = button->baseScale = {side, 1, 1};
    Press(At(button));
    Frames(5);
    EXPECT_THAT(button->object()->localScale, Near(Vec3(side * 1.14f, 0.86f, 1)));
    Frames(6);
    EXPECT_THAT(button->object()->localScale, Near(Vec3(side * 0.86f, 1.14f, 1)));
    Release();
    Play(0.2f);
    EXPECT_THAT(button->object()->localScale, Near(button->baseScale));
  }
}

TEST_F(TapsTest, AButtonSoundsAtTheClickUnlessItIsSwitchedOff) {
  const auto button = AddButton(canvas, "Button", "", {}, Note("click"));
  button->onTouchDown.Bind(Note("down"));
  button->onTouchUp.Bind(Note("up"));
  const Ref<Button> control = button->object()->Add<Button>();
  Frames(1);

  Tap(At(button));
  Drag(At(button), {0, 0});
  control->interactable = false;
  Tap(At(button));
  // The tap gives "down up click" and the drag off the button "down up"; the switched-off button
  // adds nothing.
  EXPECT_EQ(TakeDiary(), "down up click down up");
  EXPECT_THAT(sounds, testing::ElementsAre("UI/button_common"));
}

class TouchEars : public Component {
 public:
  explicit TouchEars(std::vector<std::string>& diary) {
    for (const std::string word : {"Down", "Move", "Click", "ClickNone", "Up"}) {
      // The word is copied because it dies with each turn of the loop, while the diary is held by
      // reference and has to outlive the component.
      OnMessage("On" + word, [&, word](const SpriteLayerInputManager::TouchEvent&) {
        diary.push_back(name() + word);
      });
    }
  }
};

TEST_F(TapsTest, TouchMessagesGoToWhatIsPressedAndUnderTheFingerOrToOneReceiver) {
  const auto manager = AddGroup({}, "")->Add<SpriteLayerInputManager>();
  const Vec2 a = At(AddThing("A")->object()->Add<TouchEars>(diary));
  const Vec2 b = At(AddThing("B", {2, 0, 0})->object()->Add<TouchEars>(diary));
  const Vec2 button = At(AddIcon(canvas, "Button", {0, 300})), nothing{5, 5};

  Tap(a);
  EXPECT_EQ(TakeDiary(), "ADown AMove AClick AUp");
  Drag(a, b, 1);
  // Over B, the object under the finger hears first and the pressed one after it. A release over
  // another sprite is no click.
  EXPECT_EQ(TakeDiary(), "ADown AMove BMove AMove BUp AUp");

  manager->messageReceiver = manager->object()->Add<TouchEars>(diary)->object();
  Tap(nothing);
  EXPECT_EQ(TakeDiary(), "Move ClickNone Up");
  Tap(button);
  EXPECT_EQ(TakeDiary(), "");
  Drag(a, button, 1);
  // A press begun on a sprite carries on over the button. With isCheckMoveOnUI off, the second
  // Move and the Up are dropped there.
  EXPECT_EQ(TakeDiary(), "Down Move Move Up");
  manager->isCheckMoveOnUI = false;
  Drag(a, button, 1);
  EXPECT_EQ(TakeDiary(), "Down Move");
}

}  // namespace
}  // namespace quillomar
