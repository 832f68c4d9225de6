/*
 * Checks the components that tie world positions and scales to the visible part of the screen. A
 * main camera is made for each test, and the stage's 640 x 960 shape gives it a view two thirds as
 * wide as it is high. Anchors and scalers do their work during a frame, so the tests step before
 * they look.
 */
#include "engine/render/camera.h"
#include "shell/screen/native2d_anchor.h"
#include "shell/screen/native2d_camera2d_setting.h"
#include "shell/screen/native2d_layer_scaler.h"
#include "shell/screen/native2d_screen_util.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

using Position = Native2dAnchor::Position;

class ScreenGeometryTest : public EngineTest {
 protected:
  static Ref<Native2dAnchor> AddAnchor(Position position) {
    const auto anchor = Object::Create("Anchor")->Add<Native2dAnchor>();
    anchor->object()->SetPosition({0, 0, 7});
    anchor->position = position;
    return anchor;
  }

  const Ref<Camera> camera = Camera::CreateMain();
};

TEST_F(ScreenGeometryTest, ScreenPointsFollowTheCamera) {
  // The size is half the view's height, so the view reaches 6 up and 4 sideways. From (3, 1) the
  // top right is (7, 7) and the bottom centre (3, -5).
  camera->SetOrthographicSize(6);
  camera->object()->SetPosition({3, 1, -30});
  EXPECT_NEAR(Native2dScreenUtil::GetScreenWidth(), 8 - 3, 1e-3);
  EXPECT_NEAR(Native2dScreenUtil::GetScreenHeight(), 12 - 1, 1e-3);
  EXPECT_THAT(Native2dScreenUtil::GetScreenTopRight(), Near(Vec2(7, 7)));
  EXPECT_THAT(Native2dScreenUtil::GetScreenBottomCenter(), Near(Vec2(3, -5)));
}

TEST_F(ScreenGeometryTest, AnAnchorIsPlacedOnceUnlessItAlwaysUpdates) {
  const auto once = AddAnchor(Position::BOTTOM_LEFT);
  const auto always = AddAnchor(Position::TOP);
  const auto onCanvas = AddAnchor(Position::RIGHT);
  always->updateAlways = onCanvas->updateAlways = true;
  onCanvas->canvas = Canvas::CreateRoot("Canvas")->object();
  // This frame places the anchors before the camera moves. Afterwards `once` stays put, `always`
  // goes to 1 + 4.8 = 5.8, and `onCanvas` keeps to its canvas.
  Frames(1);
  camera->object()->SetPosition({1, 1, -30});
  Frames(1);
  EXPECT_THAT(once->object()->position(), Near(Vec3(-3.2f, -4.8f, 7)));
  EXPECT_THAT(always->object()->position(), Near(Vec3(1, 5.8f, 7)));
  EXPECT_THAT(onCanvas->object()->position(), Near(Vec3(3.2f, 0, 7)));
}

TEST_F(ScreenGeometryTest, TheDesignWidthSpansTheScreen) {
  Assemble([&] { camera->object()->Add<Native2dCamera2DSetting>()->designWidth = 1024; });
  EXPECT_NEAR(camera->view().width, 10.24f, 1e-3);
}

TEST_F(ScreenGeometryTest, ALayerTakesItsCanvasScaleInWorldUnits) {
  const auto scaler = Object::Create("Layer")->Add<Native2DLayerScaler>();
  // Starting at 5 proves that the scaler sets the 1.
  scaler->object()->localScale = Vec3(5);
  scaler->referenceCanvas = Canvas::CreateRoot("Canvas");
  Frames(1);
  EXPECT_THAT(scaler->object()->localScale, Near(Vec3(1)));
}

}  // namespace
}  // namespace quillomar
