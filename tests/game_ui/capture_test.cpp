/*
 * Checks pictures taken of parts of the scene by rendering red squares at known places and reading
 * single pixels back. The helpers build either a capture rectangle with a lens camera of its own,
 * or a photo that shoots through the main camera and hands its picture to a painter. Targets have
 * to be registered before a capture, which otherwise returns null. In the default window a world
 * unit is 100 pixels, and most expected coordinates follow from that.
 */
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "game_ui/capture/captrue.h"
#include "game_ui/capture/screen_capture_rect.h"
#include "game_ui/comm_ui_button_controller.h"
#include "game_ui/level_ui_test.h"
#include "scenes/common/services.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar {
namespace {

constexpr Color kRed{1, 0, 0, 1};

class Capture : public LevelUITest {
 protected:
  Capture() { Load(); }

  /// A red square, a world unit across.
  static Ref<Object> AddSquare(Ref<Object> parent, Vec3 position) {
    const auto square = AddSprite(parent, "Square", "", position);
    square->sprite = Sprite::Whole(Texture::FromPixels(Pixels::Filled(100, 100, kRed)));
    return square->object();
  }

  static Ref<ScreenCaptureRect> AddCapture(Vec3 position, Vec2 size) {
    const auto capture = AddGroup({}, "Capture", position)->Add<ScreenCaptureRect>();
    capture->captureSize = size;
    capture->renderCamera = AddGroup({}, "Lens", {0, 0, -30})->Add<Camera>();
    capture->renderCamera->layers = MaskOf("ScreenShot");
    return capture;
  }

  // The eating picture is switched off before its painter is added. One frame later the photo is
  // expected to have switched it on with a texture in place.
  static Ref<Captrue> AddEatingPhoto() {
    const auto photo = Object::Create("Photo")->Add<Captrue>();
    photo->photoIn = AddGroup(photo->object(), "Frame");
    photo->pic = photo->photoIn->Add<RawImage>();
    photo->captruCamers = Camera::main();
    photo->eatPic = AddGroup(photo->object(), "Eat");
    photo->eatPic->SetActive(false);
    photo->eatPic->Add<RenderTexturePainter>();
    return photo;
  }
};

TEST_F(Capture, ShowsOnlyItsTargetsAndGivesEachItsLayerBack) {
  const auto capture = AddCapture({0, 0, 0}, {4, 2});
  EXPECT_EQ(capture->Capture(), nullptr);

  // The rectangle is 400 pixels wide, so squares centred at -1, 0 and 1 land around x 100, 200 and
  // 300. The inner square is placed relative to its parent, at -1 + 1 = 0. The third is not
  // registered and must stay out.
  const Ref<Object> target = AddSquare({}, {-1, 0, 0});
  const Ref<Object> inner = AddSquare(target, {1, 0, 0});
  AddSquare({}, {1, 0, 0});
  // A layer unlike the parent's proves that layers are remembered per object; one value given back
  // to the whole tree would fail here.
  inner->layer = LayerNamed("captrue");
  capture->AddCaptureTarget(target);
  const Pixels picture = capture->Capture()->ReadPixels();
  EXPECT_EQ(picture.At(100, 100), kRed);
  EXPECT_EQ(picture.At(200, 100), kRed);
  EXPECT_EQ(picture.At(300, 100).a, 0);
  EXPECT_EQ(target->layer, 0);
  EXPECT_EQ(inner->layer, LayerNamed("captrue"));
}

TEST_F(Capture, ScalesItsReceiversOnceAndFeedsTheListsOnce) {
  // At half the width the receiver has to grow by 640 / 320 = 2. If every capture applied the
  // factor again, the second would make it 4.
  screen::SetWindowSize({320, 480});
  const auto capture = AddCapture({0, 0, 0}, {1, 1});
  capture->AddCaptureTarget(AddSquare({}, {}));
  capture->outPutSprite = AddSprite({}, "Always", "");
  capture->outPutSprites = {AddSprite({}, "Once", "")};
  const TexturePtr first = capture->Capture(), second = capture->Capture();
  EXPECT_EQ(capture->outPutSprite->sprite->texture, second);
  EXPECT_EQ(capture->outPutSprites[0]->sprite->texture, first);
  EXPECT_THAT(capture->outPutSprite->object()->localScale, Near(Vec3(2, 2, 1)));
}

TEST_F(Capture, ClampsItsRectangleAndSurvivesAnEmptyFirstCount) {
  // The rectangle spans x 2 to 4 but the view ends at 3.2, so 1.2 units, or 120 pixels, are left
  // of its width.
  const auto capture = AddCapture({3, 0, 0}, {2, 2});
  const Ref<Object> square = AddSquare({}, {0, 0, 0});
  capture->AddCaptureTarget(square);
  EXPECT_EQ(capture->Capture()->size(), Vec2(120, 200));
  // The first call for a key fixes the count that later calls are measured against. Here the
  // square is outside, the count is zero, and the answer stays 1 even after the square has moved
  // in.
  EXPECT_EQ(capture->CaculateTransparentPercent("empty"), 1);

  square->SetPosition({2.6f, 0, 0});
  EXPECT_EQ(capture->CaculateTransparentPercent("empty"), 1);
  EXPECT_EQ(capture->CaculateTransparentPercent("whole"), 1);
  // The square now spans 2.7 to 3.7 and is cut at 3.2, which leaves half of the first count for
  // "whole".
  square->SetPosition({3.2f, 0, 0});
  EXPECT_NEAR(capture->CaculateTransparentPercent("whole"), 0.5f, 0.02f);

  capture->object()->SetPosition({30, 0, 0});
  EXPECT_EQ(capture->CaculateTransparentPercent("whole"), 0);
}

TEST_F(Capture, TheEatingPhotoIsInPlaceAndWithoutTheUIOnAnyScreen) {
  AddSquare({}, {1, 2, 0});
  AddVeil(canvas, "UI", kBlack);
  for (const Vec2& window : {Vec2(1440, 1920), Vec2(320, 568)}) {
    screen::SetWindowSize(window);
    const Ref<Captrue> photo = AddEatingPhoto();
    const auto painter = photo->eatPic->Get<RenderTexturePainter>();
    Frames(1);

    const Pixels picture = painter->sourceTexture()->ReadPixels();
    ASSERT_EQ(Vec2(picture.width, picture.height), screen::canvasSize());
    EXPECT_EQ(Vec2(painter->canvasWidth(), painter->canvasHeight()), screen::canvasSize());
    // The square covers 50 to 150 by 150 to 250 canvas pixels from the centre. Offset 51 is just
    // inside its left edge and 48 just outside, so a small shift or a wrong scale shows.
    EXPECT_EQ(picture.At(picture.width / 2 + 51, picture.height / 2 + 248), kRed);
    EXPECT_EQ(picture.At(picture.width / 2 + 48, picture.height / 2 + 248).a, 0);
    EXPECT_TRUE(photo->eatPic->activeSelf());
    EXPECT_EQ(graphics::ReadScreen().At(5, 5), kBlack);
  }
}

TEST_F(Capture, TheUIComesBackAfterTwoPhotosThatOverlap) {
  AddServices();
  // Read before either photo, so it is the undisturbed value. A second photo that recorded a
  // distance changed for the first would give back the wrong one.
  const float planeDistance = canvas->Get<Canvas>()->planeDistance();
  for (const int framesApart : {0, 1, 2}) {
    canvas->Get<CommUIButtonController>()->OnClickShareButton();
    Frames(framesApart);
    AddEatingPhoto();
    Frames(5);
    ASSERT_EQ(canvas->Get<Canvas>()->planeDistance(), planeDistance) << framesApart;
  }
}

}  // namespace
}  // namespace quillomar
