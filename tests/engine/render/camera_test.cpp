/*
 * Checks how the camera maps between world and screen, what it leaves out, what a capture holds
 * and which camera counts as the main one. The drawing tests read pixels back, so the mapping is
 * compared with the real picture.
 */
#include "engine/core/screen.h"
#include "engine/render/render_test.h"

namespace quillomar {
namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, ScreenPointsAreWhereThingsAreDrawn) {
  screen::SetWindowSize({1000, 480});
  camera->object()->SetPosition({1, 0, -30});
  camera->SetOrthographicSize(2.4f);
  Show(Plain(kRed, 4, 4), {2, 1, 0});

  // With 480 pixels for 4.8 units, one unit is 100 pixels. The point is one unit up and right of
  // the camera: 240 + 100 = 340, and 180 + 100 = 280, since x counts within a stage narrower than
  // the window.
  EXPECT_THAT(camera->WorldToScreen({2, 1, 0}), Near(Vec3(280, 340, 30)));
  EXPECT_THAT(camera->ScreenToWorld(Vec2(280, 340)), Near(Vec3(2, 1, -30)));
  EXPECT_THAT(graphics::ReadScreen().At(280, 340), Looks(kRed));
}

TEST_F(CameraTest, ShowsItsLayersBetweenItsClipsAndOverlaysRegardless) {
  const Ref<SpriteRenderer> sprite = Show(Plain(kRed));
  // From the camera at -30 these lie 0.2, 1001 and 999 units away: before the near clip, beyond
  // the far one and just inside it.
  for (const auto& [z, color] : {std::pair{-29.8f, kBlack}, {971.f, kBlack}, {969.f, kRed}}) {
    sprite->object()->SetPosition({0, 0, z});
    EXPECT_THAT(Seen(), Looks(color)) << z;
  }
  camera->layers = MaskOf("ScreenShot");
  EXPECT_THAT(Seen(), Looks(kBlack));
  sprite->overlay = true;
  camera->object()->SetPosition({5, 0, -30});
  EXPECT_THAT(Seen(), Looks(kRed));
}

TEST_F(CameraTest, ACaptureKeepsColourAndTransparency) {
  Show(Plain(kRed.WithAlpha(0.5f)), {0, 2, 0});
  Show(Plain(kBlue))->overlay = true;
  const TexturePtr target = Texture::CreateTarget(320, 480);
  // It is in the picture that is drawn into it.
  Show(target);
  target->Clear(kWhite.WithAlpha(0));
  camera->RenderInto(*target);

  const Pixels capture = target->ReadPixels();
  EXPECT_THAT(capture.At(160, 340), Looks(kRed.WithAlpha(0.5f)));
  EXPECT_THAT(capture.At(160, 240), Looks(kWhite.WithAlpha(0)));
}

TEST_F(CameraTest, TheMainOneIsTheNewestThatLives) {
  const Ref<Camera> newer = Camera::CreateMain();
  // A camera added as a plain component is newer still, but doesn't become the main one.
  Object::Create("Capture")->Add<Camera>();
  EXPECT_EQ(Camera::main(), newer);
  DestroyNow(newer->object());
  EXPECT_EQ(Camera::main(), camera);
}

}  // namespace
}  // namespace quillomar
