/*
 * Exercises touch and trigger helpers with a simulated pointer: collider listeners, hover and
 * slide gestures, a button pad, a joystick and images with unusual hit areas. Callbacks write
 * short words into a shared diary, and TakeDiary returns and empties it, so each check sees what
 * happened since the last one. The order of the words is part of what is checked. Objects are
 * placed by depth as well as position, since a smaller z lies nearer to the viewer.
 */
#include "engine/render/graphics.h"
#include "interaction/control_pad.h"
#include "interaction/extend_image.h"
#include "interaction/joystick_controller.h"
#include "interaction/slide_trigger_gesture.h"
#include "interaction/trigger_listener.h"
#include "interaction/ui_polygon.h"
#include "scenes/common/buttons.h"
#include "support/table_test.h"

namespace quillomar {
namespace {

using GesturesAndPadsTest = TableTest;

TEST_F(GesturesAndPadsTest, AListenerHearsItsOwnCollidersAndOnlyTheEnterIsLimited) {
  // The stranger lies in the bowl from the start but is not listened to, which is why no stay is
  // reported before the spoon arrives.
  const auto spoon = AddThing("Spoon", {-2, 0, 0}), stranger = AddThing("Stranger", {0, 0, 1});
  spoon->object()->Add<SpriteDrag>();
  const auto bowl = AddThing("Bowl", {0, 0, 1});
  bowl->isTrigger = true;
  const auto listener = bowl->object()->Add<TriggerListener>();
  listener->targetListenColliders = {spoon};
  listener->triggerOnce = true;
  listener->callBack.onTriggerEnter2D.Bind(Note("enter"));
  listener->callBack2O.onTriggerEnter2D.Bind(
      [&](auto other, auto own) { diary.push_back(other->name + ">" + own->name); });
  listener->callBack.onTriggerExit2D.Bind(Note("exit"));
  int stays = 0;
  listener->callBack2O.onTriggerStay2D.Bind([&](auto, auto) { ++stays; });
  Frames(5);
  EXPECT_EQ(stays, 0);

  // Aims at the mirrored spot, so each call crosses the bowl again: first from -2 to 2, then back.
  const auto carryThrough = [&] { Drag(At(spoon), At(-spoon->object()->position()), 60); };
  carryThrough();
  EXPECT_EQ(TakeDiary(), "enter Spoon>Bowl exit");
  stays = 0;
  carryThrough();
  // The single enter is used up, while stay and exit are still reported on later visits.
  EXPECT_EQ(TakeDiary(), "exit");
  EXPECT_GT(stays, 10);

  listener->removeListenCollider(spoon);
  listener->addCollider(stranger);
  carryThrough();
  // Switching off a collider that lies inside counts as leaving. Its enter is not reported,
  // because the one allowed was spent on the spoon.
  stranger->SetEnabled(false);
  Frames(3);
  EXPECT_EQ(TakeDiary(), "exit");
}

TEST_F(GesturesAndPadsTest, AColliderAddedBeforeTheStartIsStillListenedTo) {
  const auto bowl = AddThing("Bowl");
  bowl->isTrigger = true;
  const auto listener = bowl->object()->Add<TriggerListener>();
  listener->targetListenColliders = {AddThing("Spoon")};
  // Added before the first frame, when the listener has yet to start; starting must keep it beside
  // the target set directly.
  listener->addCollider(AddThing("Egg"));
  listener->callBack2O.onTriggerEnter2D.Bind(
      [&](auto other, auto) { diary.push_back(other->name); });
  Frames(5);
  EXPECT_EQ(TakeDiary(), "Spoon Egg");
}

TEST_F(GesturesAndPadsTest, AHoverListenerShowsTheScenesIndicatorsOnlyIfEachTargetHasOne) {
  const Colliders targets{AddThing("Cup", {2, 0, 1}), AddThing("Jug", {2, 2, 1})};
  for (const std::size_t arrowCount : {2, 1}) {
    const Ref<Object> arrow = AddGroup({}, "Arrow");
    const Ref<Object> spoon = AddThing("Spoon")->object();
    arrow->SetActive(false);
    // Kept inactive until the targets, indicators and callbacks are in place, so the listener
    // starts with all of them.
    spoon->SetActive(false);
    spoon->Add<SpriteDrag>()->sendHoverEvent = true;
    const auto listener = spoon->Add<SpriteDragHoverListener>();
    listener->specifiedTargets = targets;
    // With two entries each target has an indicator and they are shown; with one entry for two
    // targets none is.
    listener->specifiedTargetIndicators.assign(arrowCount, arrow);
    listener->callBack.OnPickEvent.Bind(Note("pick"));
    listener->callBack.OnHoverOutEvent.Bind(Note("out"));
    listener->callBack.OnHoverEnterEvent.Bind(Note("enter"));
    listener->callBack.OnHoverInEvent.Bind(Note("over"));
    listener->callBack.OnDropEvent.Bind(Note("drop"));
    listener->callBack.OnDropInEvent.Bind(Note("in"));
    spoon->SetActive(true);
    Frames(1);

    Press(At(spoon));
    SlideTo(At(targets[0]), 30);
    EXPECT_EQ(arrow->activeSelf(), arrowCount == 2);
    Release();
    // Hover words come once a frame and their number depends on the drag, so the pattern fixes
    // just the order.
    EXPECT_THAT(TakeDiary(), testing::MatchesRegex("pick( out)+ enter( over)+ drop in"));
    // Clears the place for the next round, whose spoon starts at the same spot.
    DestroyNow(spoon);
  }
}

TEST_F(GesturesAndPadsTest, ASlideSnapsToItsSpotFadesAndNeverDrops) {
  const Ref<Object> key = AddThing("Key", {-2, 0, 0})->object();
  key->Add<SpriteDrag>()->sendHoverEvent = true;
  const auto gesture = key->Add<SlideTriggerGesture>();
  gesture->dragFrom = key->Add<SpriteDragHoverListener>();
  gesture->dragTo = AddThing("Lock", {2, 1, 0});
  gesture->dragFrom->callBack.OnDropEvent.Bind(Note("drop"));
  gesture->OnFinished.Bind(Note("finished"));

  gesture->SetDragEnable(false);
  Drag(At(key), At(gesture->dragTo));
  EXPECT_EQ(key->position().x, -2);

  gesture->SetDragEnable(true);
  // Ends 100 pixels to the right of the lock's centre, so reaching its exact position shows that
  // the key snapped there and did not just follow the pointer.
  Drag(At(key), At(gesture->dragTo) + Vec2(100, 0), 60);
  Play(0.5f);
  // The drop is bound as well, so its absence here shows that the gesture finishes without raising
  // one.
  EXPECT_EQ(TakeDiary(), "finished");
  EXPECT_THAT(key->position(), Near(Vec3(2, 1, 0)));
  EXPECT_EQ(key->Get<SpriteRenderer>()->color.a, 0);
  EXPECT_EQ(gesture->dragTo->object()->Get<SpriteRenderer>()->color.a, 0);
}

TEST_F(GesturesAndPadsTest, APadReportsTheEarliestButtonThatIsStillHeld) {
  const auto pad = canvas->Add<ControlPad>();
  const auto left = MakeButton(AddIcon(canvas, "Left", {-200, 0}));
  const auto right = MakeButton(AddIcon(canvas, "Right", {200, 0}));
  left->onTouchDown.Bind([=] { pad->TouchDown(left); });
  left->onTouchUp.Bind([=] { pad->TouchUp(left); });
  left->onTouchClick.Bind([=] { pad->Click(left); });
  pad->OnTouchDown.Bind(Note("down"));
  pad->OnTouchUp.Bind(Note("up"));
  pad->OnClick.Bind(Note("click"));
  pad->OnTouchDownHold.Bind([&](auto button) { diary.push_back(button->name()); });
  Frames(1);

  Press(At(left));
  // Called directly because the one pointer is busy holding the left button.
  pad->TouchDown(right);
  Frames(1);
  Release();
  pad->TouchUp(right);
  Frames(1);
  // Left is reported while both are held, since it was pressed first. When it lifts, Right takes
  // over, and after both are up the last frame reports nothing.
  EXPECT_EQ(TakeDiary(), "down Left down Left up click Right up");
}

TEST_F(GesturesAndPadsTest, AJoysticksKnobKeepsWithinItsRingAndGlidesHome) {
  const auto stick = AddIcon(canvas, "Stick", {100, -200})->Add<JoystickController>();
  const Ref<Image> knob = AddOrnament(canvas, "Knob", "");
  stick->handle = knob->object();
  stick->pressedColor = kGrey;
  stick->pressedScale = 2;
  Vec2 reported;
  stick->OnStartJoystickMovement.Bind([&](auto, Vec2 at) { reported = at; });
  stick->OnJoystickMovement.Bind([&](auto, Vec2 at) { reported = at; });
  stick->OnEndJoystickMovement.Bind(Note("end"));
  Frames(1);

  Press(At(stick) + Vec2(25, 0));
  // 25 pixels give 0.5, so a full push is 50 pixels from the centre.
  EXPECT_THAT(reported, Near(Vec2(0.5f, 0)));
  EXPECT_EQ(knob->color, kGrey);
  EXPECT_EQ(stick->handle->localScale.x, 2);
  SlideTo(At(stick) + Vec2(-300, 400));
  // The pointer is 500 pixels away, so the report is cut to length 1 in the same direction:
  // -300/500 and 400/500.
  EXPECT_THAT(reported, Near(Vec2(-0.6f, 0.8f)));
  EXPECT_TRUE(stick->IsDragging());

  Release();
  EXPECT_EQ(TakeDiary(), "end");
  EXPECT_FALSE(stick->IsDragging());
  EXPECT_EQ(knob->color, kWhite);
  EXPECT_NEAR(stick->MoveValue(), 0.5, 1e-3);
  Play(1);
  EXPECT_THAT(stick->handle->anchoredPosition(), Near(Vec2(0)));
}

TEST_F(GesturesAndPadsTest, AnExtendedImageTakesHitsBeyondItsPicture) {
  const auto black = Sprite::Whole(Texture::FromPixels(Pixels::Filled(40, 40, kBlack)));
  const auto image = AddGroup(canvas, "Small")->Add<ExtendImage>(black);
  image->SetExtend({60, 20});
  image->SetNativeSize();
  Frames(1);
  const auto shadeAt = [](int x, int y) { return graphics::ReadScreen().At(320 + x, 480 + y).r; };
  // The black picture is 40 wide, so it ends 20 from the centre: 18 is inside it and 22 shows the
  // white ground.
  EXPECT_EQ(shadeAt(18, 18), 0);
  EXPECT_EQ(shadeAt(22, 0), 1);
  EXPECT_EQ(shadeAt(0, 22), 1);
  // Far outside the drawn picture, but within the area that SetExtend added for hits.
  EXPECT_EQ(ui::Raycast(At(image) + Vec2(48, 28)), image->object());

  image->SetExtend({60, 61});
  // With the larger extension the picture is drawn even at this spot, which took hits before but
  // showed nothing.
  EXPECT_EQ(shadeAt(48, 28), 0);
}

TEST_F(GesturesAndPadsTest, ATouchOutsideThePolygonReachesWhatIsBehind) {
  MakeButton(AddIcon(canvas, "Behind"), Note("behind"))->animable = false;
  const Ref<Object> boot = AddGroup(canvas, "Boot");
  boot->sizeDelta = {100, 100};
  boot->Add<UIPolygon>();
  // An L shape: the upper right quarter of the square is left out. Of the three taps, (10, 10)
  // falls into that gap and goes to the button behind.
  const auto outline = boot->Add<PolygonCollider>(
      std::vector<Vec2>{{-50, -50}, {50, -50}, {50, 0}, {0, 0}, {0, 50}, {-50, 50}});
  MakeButton(boot, Note("boot"))->animable = false;
  Frames(1);

  for (const Vec2& spot : {Vec2(-25, 25), Vec2(10, 10), Vec2(25, -25)}) Tap(At(boot) + spot);
  outline->SetEnabled(false);
  // The first spot again: without its outline the boot takes no hits, even where it did before.
  Tap(At(boot) + Vec2(-25, 25));
  EXPECT_EQ(TakeDiary(), "boot behind boot behind");
}

}  // namespace
}  // namespace quillomar
