/*
 * Plays through the decorating popup with a finger and checks it mostly by the colours on the
 * screen. `OpenPopup` builds and adjusts the popup, `Choose` taps a tool in the first bar, and
 * `Pick` taps an icon of the row that tool brought up. A tool has to be chosen before its icons
 * can be picked, and both wait for the movement to end. The tests cover drawing, stickers, colour
 * sources, missing pictures and clearing. The last test checks the colour conversion without a
 * popup.
 */
#include "activity_test.h"
#include "decorate_popup_fixture.h"
#include "game_ui/activities/hsv.h"
#include "shell/popups/confirm_pop_up_controller.h"

namespace quillomar {
namespace {

using testing::Contains;
using testing::Not;

class DecoratePopupTest : public ActivityTest {
 protected:
  // The values are the names of the tiles in "FirstBar", so their order must follow that row.
  enum Button { kPencils, kColors, kPatterns, kStickers, kClearAll };
  using Popup = BaseDecoratePopupController;

  void OpenPopup(const std::function<void(Ref<Popup>)>& adjust) {
    popup = Open<Popup>([=] {
      const Ref<Popup> built = decorate_fixture::Build();
      // Runs while the popup is being built, so keys, paths and slots are set before it first
      // appears.
      adjust(built);
      return built->object();
    });
    item = popup->baseDecorateItem;
    Play(1.2f);
  }
  void Choose(Button button) {
    TapOn("FirstBar/" + std::to_string(button));
    Play(1.3f);
  }
  void Pick(int icon) {
    // The row in use is the one child of the scroll content that counts here; the icons are its
    // children in order.
    Tap(At(popup->secondContent->child(0)->child(icon)));
    Play(0.4f);
  }
  void Answer(std::string_view button) {
    // With a finger that slips, as if to draw.
    const Vec2 place = At(ConfirmPopUpController::instance->container->Find(button));
    // Eight pixels stay under the ten at which a drag begins, so the button still gets its click.
    Drag(place, place + Vec2(8, 0), 4);
    Play(1.5f);
  }
  void WritePicture(const std::string& name, std::uint32_t rgb, int side) {
    WriteAsset("streaming/" + name, Pixels::Filled(side, side, Color::Hex(rgb)).EncodePng());
  }
  int stickerCount() const { return item->stickerContainer->childCount(); }

  // Three points on the cake, which is centred at height 1 and reaches 2.25 to either side.
  const Vec2 middle = At(Vec3(0, 1, 0)), left = At(Vec3(-1.5f, 1, 0));
  const Vec2 right = At(Vec3(1.5f, 1, 0));
  Ref<Popup> popup;
  Ref<BaseDecorateItem> item;
};

TEST_F(DecoratePopupTest, AChildDrawsSticksAndClosesAndTheViewHearsOfIt) {
  OpenPopup([](Ref<Popup> built) { built->messageKey = "Cake"; });
  EXPECT_TRUE(popup->handTip->activeSelf());
  // No tool has been chosen yet: the popup opens with a pencil ready to draw.
  Drag(left, right);
  EXPECT_THAT(ScreenColor(middle), LooksLike(0x49c531));
  Pick(4);
  Drag(middle - Vec2(0, 60), middle + Vec2(0, 60));
  EXPECT_THAT(ScreenColor(middle), LooksLike(0x855242));

  Choose(kStickers);
  EXPECT_FALSE(popup->handTip);
  Pick(0);
  const Ref<Object> kept = item->stickerContainer->child(0);
  Drag(At(kept), left, 40);
  EXPECT_LT(kept->position().x, -1.5f);
  EXPECT_TRUE(kept->Get<SpriteRenderer>()->flipX);
  // The sticker has been carried away, and the finger that moved it has drawn nothing.
  EXPECT_THAT(ScreenColor(middle), LooksLike(0x855242));
  Pick(1);
  Press(At(item->stickerContainer->child(1)));
  // The cake ends at 1 + 3.3 / 2 = 2.65, so height 4 is well off it. The sticker turns grey as a
  // warning and is removed on release.
  SlideTo(At(Vec3(0, 4, 0)), 40);
  EXPECT_EQ(item->stickerContainer->child(1)->Get<SpriteRenderer>()->color, kGrey);
  Release();
  Play(0.9f);
  EXPECT_EQ(stickerCount(), 1);

  // The pencil goes over a sticker without moving it.
  Choose(kPencils);
  const Vec3 place = kept->position();
  Drag(At(kept), right);
  EXPECT_EQ(kept->position(), place);

  TapOn("CloseBtn");
  PlayUntil([&] { return !popup; });
  EXPECT_THAT(heard, testing::ElementsAre("drawn"));
}

TEST_F(DecoratePopupTest, TheHandShowsItsFourStrokesOnceHoweverOftenThePencilIsTapped) {
  OpenPopup([](Ref<Popup>) {});
  // The pencil is already in use, and the tap must not start the hand again. By the next check 1.2
  // + 1.3 + 0.8 = 3.3 seconds have gone by, which fits the first run alone.
  Choose(kPencils);
  Play(0.8f);  // Near the end of the fourth stroke.
  EXPECT_NEAR(popup->handTip->anchoredPosition().x, 250, 2);
  Play(0.2f);
  EXPECT_FALSE(popup->handTip);
}

TEST_F(DecoratePopupTest, TheMaterialTurnsTheHueAndScalesSaturationAndValue) {
  OpenPopup([](Ref<Popup>) {});
  // Hue 0, saturation 0.5 and value 1.
  item->baseDisplay->sprite =
      Sprite::Whole(Texture::FromPixels(Pixels::Filled(50, 50, {1, 0.5f, 0.5f, 1})));
  EXPECT_THAT(ScreenColor(middle), LooksLike(0xff8080));
  Choose(kColors);
  // Icon 0 takes the saturation down to 0, yet icon 1 gives a green again. Each pick therefore
  // starts from the picture's own colour and not from the last result.
  for (const auto& [icon, rgb] :
       {std::pair{0, 0xffffff}, {1, 0xcfffd3}, {2, 0x575757}, {3, 0x00a18e}, {4, 0xff76bd}}) {
    Pick(icon);
    EXPECT_THAT(ScreenColor(middle), LooksLike(rgb)) << icon;
  }

  // Without a message key nobody is told.
  TapOn("CloseBtn");
  PlayUntil([&] { return !popup; });
  EXPECT_TRUE(heard.empty());
}

TEST_F(DecoratePopupTest, NumberedPicturesAreLoadedAndAMissingOneChangesNothing) {
  // Number 14 is the base shown before a colour is picked. Number 1 belongs to icon 1, as the
  // colours count from 0.
  WritePicture("base14.png", 0x110000, 200);
  WritePicture("base1.png", 0x220000, 200);
  WritePicture("pattern3.png", 0x003300, 40);
  WritePicture("sticker0.png", 0x000044, 200);
  OpenPopup([](Ref<Popup> built) {
    built->baseColorPath = "base";
    built->patternPath = "pattern";
    built->stickerPath = "sticker";
  });
  EXPECT_THAT(ScreenColor(middle), LooksLike(0x110000));
  // Patterns count from 1, so icon 2 loads pattern3. Icon 4 asks for base4 or pattern5, which were
  // not written: that gives one error and leaves the picture as it was.
  for (const auto& [button, icon, rgb] :
       {std::tuple{kColors, 1, 0x220000}, {kPatterns, 2, 0x003300}}) {
    Choose(button);
    Pick(icon);
    Pick(4);
    EXPECT_EQ(TakeError("Missing file"), 1);
    EXPECT_THAT(ScreenColor(middle), LooksLike(rgb));
  }
  // An index of -1 takes the pattern off, and the base picked before shows again.
  popup->ChangePattern(-1, false);
  EXPECT_THAT(ScreenColor(middle), LooksLike(0x220000));

  // The sticker is bigger than its icon, and can be taken by its very edge.
  Choose(kStickers);
  Pick(0);
  Drag(At(item->stickerContainer->child(0)) + Vec2(70, 0), right, 40);
  EXPECT_THAT(ScreenColor(right), LooksLike(0x000044));

  Pick(1);
  EXPECT_EQ(TakeError("sticker1.png"), 1);
  // The sticker is added even without its picture. It must not catch the finger, which still takes
  // the first sticker at the same spot.
  EXPECT_FALSE(item->stickerContainer->child(1)->Get<SpriteRenderer>()->sprite);
  Drag(right, left, 40);
  EXPECT_THAT(ScreenColor(left), LooksLike(0x000044));
}

TEST_F(DecoratePopupTest, SlotsComeBeforeTheMaterial) {
  OpenPopup([](Ref<Popup> built) {
    const auto item = built->object()->GetInChildren<BaseDecorateItem>();
    item->colorSlot = item->object()->Add<Slot>(LoadNumbered("cake/round_", 0, 5));
    item->patternSlot = item->object()->Add<Slot>(LoadNumbered("cake/border_", 1, 5));
  });
  // With -1 the slot shows no pattern until one is picked.
  EXPECT_EQ(item->patternSlot->displayIndex(), -1);
  Choose(kColors);
  Pick(3);
  Choose(kPatterns);
  Pick(2);
  EXPECT_EQ(item->colorSlot->displayIndex(), 3);
  EXPECT_EQ(item->patternSlot->displayIndex(), 2);
  // The pick went to the colour slot, so the hue of the material was not touched.
  EXPECT_EQ(popup->colorMat->GetFloat("_Hue"), 0);
}

TEST_F(DecoratePopupTest, TwentyStickersFitAndOnlyYesClearsThem) {
  OpenPopup([](Ref<Popup>) {});
  // Taken before the first stroke, to compare with the cake after it has been cleared.
  const Color plain = ScreenColor(middle);
  Drag(left, right);
  Choose(kStickers);
  for (int i = 0; i < 20; ++i) Pick(i % 5);
  EXPECT_THAT(sounds, Not(Contains("UI/Error")));
  // The twenty-first is refused with a sound, and the count stays at twenty.
  Pick(0);
  EXPECT_THAT(sounds, Contains("UI/Error"));
  EXPECT_EQ(stickerCount(), 20);

  // Touches on the dialog reach neither the stickers nor the drawing under it.
  for (const Button tool : {kStickers, kPencils}) {
    Choose(tool);
    // Taken with the tool's row already up, so that only the dialog and the touches on it could
    // make a difference.
    const Pixels before = graphics::ReadScreen();
    Choose(kClearAll);
    EXPECT_EQ(ConfirmPopUpController::instance->txtInfo->text, "Delete it?");
    Drag(At(item->stickerContainer->child(0)), left);
    Answer("No");
    EXPECT_TRUE(graphics::ReadScreen().rgba == before.rgba) << tool;
  }

  // Changes the tint as well, so "Yes" has to undo the colour along with the stickers and the
  // strokes to get back to `plain`.
  Choose(kColors);
  Pick(2);
  Choose(kClearAll);
  Answer("Yes");
  EXPECT_EQ(stickerCount(), 0);
  EXPECT_EQ(ScreenColor(middle), plain);
}

TEST(HsvTest, ConvertsEveryThirdOfTheWheelAndBlackAndGrey) {
  // Hue is in degrees, the other two run from 0 to 1. For {255, 0, 51} red is largest: 60 * (0 -
  // 51) / 255 = -12, which wraps to 348. For {51, 102, 51} the saturation is 51 / 102 = 0.5 and
  // the value 102 / 255 = 0.4. Black and grey have no hue and give 0.
  for (const auto& [color, hsv] : {std::pair<Rgba8, Vec3>{{0, 0, 0, 255}, {0, 0, 0}},
                                   {{51, 51, 51, 255}, {0, 0, 0.2f}},
                                   {{255, 0, 51, 255}, {348, 1, 1}},
                                   {{51, 102, 51, 255}, {120, 0.5f, 0.4f}},
                                   {{0, 51, 255, 255}, {228, 1, 1}},
                                   {{255, 0, 255, 255}, {300, 1, 1}}}) {
    const HSV converted = rgb2hsv(color);
    EXPECT_THAT(Vec3(converted.h, converted.s, converted.v), Near(hsv));
    // This one returns hue, value up to 255, then saturation: {120, 102, 0.5} for the green.
    EXPECT_THAT(RGBConvertToHSV(color), Near(Vec3(hsv.x, hsv.z * 255, hsv.y)));
  }
}

}  // namespace
}  // namespace quillomar
