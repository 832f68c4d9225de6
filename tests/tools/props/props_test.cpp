/*
 * Checks props that move by themselves once they are started: a jug that leans, tweezers, a tray
 * and a pair of tongs. The tests start a prop, let frames pass and then compare angles, positions
 * and sprites with fixed numbers. Events and callbacks are written to the shared diary, whose
 * order shows when a movement ended. TakeDiary is called between steps, so that old notes do not
 * mix with new ones.
 */
#include "engine/core/event_bus.h"
#include "shell/event_names.h"
#include "support/table_test.h"
#include "tools/props/gravity_lean_tool.h"
#include "tools/props/sperate_tool.h"
#include "tools/props/tweezer_logic.h"
#include "tools/props/tweezer_plate.h"

namespace quillomar {
namespace {

class PropsTest : public TableTest {
 protected:
  static SpritePtr Picture() {
    return Sprite::Whole(Texture::FromPixels(Pixels::Filled(20, 30, kWhite)));
  }

  Ref<GravityLeanTool> AddJug(float endAngle) {
    const Ref<Object> thing = AddThing("Jug")->object();
    thing->Add<SpriteTouch>()->layerMask = kAllLayers;
    // The touch starts switched off, so a jug that answers a tap must have had it switched on
    // after begin().
    thing->Get<SpriteTouch>()->SetEnabled(false);
    const auto jug = thing->Add<GravityLeanTool>();
    jug->endEulerAngles = endAngle;
    jug->onFinished.Bind(Note("finished"));
    // The last value of the event tells the side, which the diary keeps as a word.
    bus::Listen(events::EVENT_SHOW_LEAN, jug.get(), [this](float, float, float, bool right) {
      diary.push_back(right ? "right" : "left");
    });
    bus::Listen(events::EVENT_HIDE_LEAN, jug.get(), [this] { diary.push_back("hide"); });
    Frames(1);
    return jug;
  }
};

TEST_F(PropsTest, AJugFollowsOnlyATiltTowardsItsSide) {
  for (const float side : {1.f, -1.f}) {
    // A negative end angle leans to the right, so the angle has the opposite sign to the side and
    // to the tilt that drives it.
    const auto jug = AddJug(-30 * side);
    jug->begin();
    // A strong tilt the wrong way and a weak one of 0.1 the right way both leave the jug upright,
    // while 0.2 is enough to move it.
    for (const float tilt : {-1.f, 0.1f}) {
      input::SetAcceleration({tilt * side, 0, 0});
      Frames(5);
      EXPECT_EQ(jug->object()->localEulerAngles().z, 0);
    }
    input::SetAcceleration({0.2f * side, 0, 0});
    Play(1);
    EXPECT_NEAR(ShortestTurn(0, jug->object()->localEulerAngles().z), -30 * side, 1);
    // The jug is already finished, so this tap must not add a second note.
    Tap(At(jug));
    EXPECT_EQ(TakeDiary(), side > 0 ? "right hide finished" : "left hide finished");
    DestroyNow(jug->object());
  }
}

TEST_F(PropsTest, ATappedJugTurnsByItselfAndNeverStepsPastItsAngle) {
  // 12.5 lies midway between two steps, and outside the window of both.
  for (const auto& [angle, frames] : {std::pair(12.5f, 3), {-12.5f, 3}, {10, 2}, {200, 32}}) {
    const auto jug = AddJug(angle);
    jug->begin();
    TakeDiary();
    Press(At(jug));
    // The first step falls within the press, hence one frame less. The condition reads the last
    // note, so the press must have left one in the emptied diary.
    EXPECT_EQ(PlayUntil([&] { return diary.back() == "finished"; }, 2), frames - 1);
    Release();
    EXPECT_EQ(TakeDiary(), "hide hide finished");
    EXPECT_NEAR(jug->object()->localEulerAngles().z, WrapDegrees(angle), 0.01);
    DestroyNow(jug->object());
  }
}

TEST_F(PropsTest, TweezersTakeOnTheLookOfWhatTheyPick) {
  const auto tweezers = canvas->Add<TweezerLogic>();
  const auto item = tweezers->tweezerItemImage = AddOrnament(canvas, "Item", "");
  const auto thorn = AddSprite({}, "Thorn", "");
  thorn->sprite = Picture();
  thorn->material = Material::Create(Shader::Hsv);
  thorn->object()->SetEulerAngles({0, 0, 40});
  Frames(1);
  // With nothing picked the image is fully transparent.
  EXPECT_EQ(item->color, kClear);

  tweezers->AddItem(thorn, 2);
  Play(0.5f);
  EXPECT_EQ(item->color, kWhite);
  // The material is shared with the thorn, not merely similar, and size and angle are taken over
  // as well.
  EXPECT_EQ(item->material, thorn->material);
  EXPECT_EQ(item->object()->size(), Vec2(20, 30));
  EXPECT_EQ(item->object()->eulerAngles().z, 40);
  tweezers->AddItem(Picture(), 0.25f, false);
  Frames(1);
  EXPECT_EQ(item->object()->localScale.x, 0.5f);
}

TEST_F(PropsTest, ATrayFillsItsFreeSlotsAndLeavesWithWhatItIsGiven) {
  const Ref<Image> dish = AddImage(canvas, "Tray", "", {190, 0});
  const Ref<Object> tray = dish->object();
  const auto first = AddOrnament(tray, "First", ""), second = AddOrnament(tray, "Second", "");
  const auto plate = tray->Add<TweezerPlate>();
  // Adding the plate hides its tray until Show is called.
  EXPECT_FALSE(tray->activeSelf());
  plate->Show(Note("shown"));
  Play(0.5f);
  EXPECT_EQ(tray->anchoredPosition().x, -180);

  const std::vector items{Picture(), Picture(), Picture()};
  // There are three items for two slots, so the last one finds no place and changes nothing.
  for (const SpritePtr& item : items) plate->AddSpriteToPlate({2, 3, 0}, item);
  // A sprite starts from the given world point and reaches its slot during the next half second.
  EXPECT_THAT(second->object()->position(), Near(Vec3(2, 3, 0)));
  Play(0.5f);
  EXPECT_EQ(first->sprite, items[0]);
  EXPECT_EQ(second->sprite, items[1]);
  EXPECT_TRUE((Rect{-30, -10, 60, 30}.Contains(second->object()->anchoredPosition())));
  plate->ClearAllSprite();
  EXPECT_FALSE(first->sprite);
  // Clearing empties the slots but leaves the tray's own image alone.
  EXPECT_EQ(dish->color, kWhite);

  const Ref<Object> tooth = AddIcon(canvas, "Tooth", {100, 100});
  plate->AddToPlateAndHide(tooth, Note("hidden"));
  Play(1.1f);
  // The tooth ends at 1.9 units, which is the tray's first place of 190, so it was carried out
  // with the tray.
  EXPECT_THAT(tooth->position(), Near(Vec3(1.9f, 0, 0)));
  EXPECT_FALSE(tray->activeSelf());
  EXPECT_EQ(TakeDiary(), "shown hidden");
  EXPECT_THAT(sounds, testing::ElementsAre("UI/tray_in", "UI/tray_out"));
}

TEST_F(PropsTest, TwoHalvesPullApartAndAResetTakesItAllBack) {
  const auto tongs = canvas->Add<SperateTool>();
  tongs->left = AddIcon(canvas, "Left", {-10, 0});
  tongs->right = AddIcon(canvas, "Right", {10, 0});
  tongs->OnPick();
  // Use starts from the callback of the move, so the 180 frames counted below cover both
  // movements.
  tongs->OnMoveToTarget([&] { tongs->OnUse(Note("apart")); });
  EXPECT_NEAR(PlayUntil([&] { return !diary.empty(); }), 180, 1);
  EXPECT_EQ(tongs->left->anchoredPosition().x, -128);
  EXPECT_EQ(tongs->right->localEulerAngles().z, 180);

  tongs->OnReset();
  Play(0.5f);
  EXPECT_EQ(tongs->left->anchoredPosition().x, -10);
  EXPECT_EQ(tongs->right->anchoredPosition().x, 10);
  // The halves return to the places given above, but the left one comes to rest turned by 123.5
  // degrees.
  EXPECT_NEAR(tongs->left->localEulerAngles().z, 123.5, 1e-3);
}

}  // namespace
}  // namespace quillomar
