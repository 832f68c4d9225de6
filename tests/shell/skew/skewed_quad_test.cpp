/*
 * Checks a sprite quad that can be skewed, in the world and on a canvas, both through its mesh
 * corners and through the pixels it draws. Changes reach the mesh and the screen during a frame,
 * so each check follows a step.
 */
#include "scenes/common/props.h"
#include "shell/skew/u_sprite.h"
#include "shell/skew/u_sprite_ui.h"
#include "support/engine_test.h"
#include "support/pixel_matchers.h"

namespace quillomar {
namespace {

class SkewedQuadTest : public EngineTest {
 protected:
  /// A frame of 200 x 100 pixels: the yellow top half of a black picture.
  static SpritePtr Frame() {
    Pixels pixels = Pixels::Filled(200, 200, kBlack);
    std::ranges::copy(Pixels::Filled(200, 100, Color::Hex(0xffff00)).rgba, pixels.rgba.begin());
    const SpritePtr frame = Sprite::Whole(Texture::FromPixels(pixels));
    // The yellow rows come first in the pixel data, yet the rectangle starts at y = 100, as its y
    // counts up from the bottom.
    frame->rect = {0, 100, 200, 100};
    return frame;
  }

  /// Checks that a quad skewed by 0.5 in x leans to the right, in the colour `rgb`.
  static void ExpectLeaning(std::uint32_t rgb) {
    // The upright quad ends at 1 on either side. A hit at 1.1 and white at -0.9 can therefore only
    // come from the lean.
    EXPECT_THAT(ScreenColor(At(Vec3{1.1f, 0.4f, 0})), LooksLike(rgb));
    EXPECT_THAT(ScreenColor(At(Vec3{-1.1f, -0.4f, 0})), LooksLike(rgb));
    EXPECT_THAT(ScreenColor(At(Vec3{-0.9f, 0.4f, 0})), LooksLike(0xffffff));
  }

  Ref<Object> canvas = AddStage();
};

TEST_F(SkewedQuadTest, TheCornersFollowTheSettingsAndTheRotation) {
  const Ref<USprite> quad = Object::Create("Quad")->Add<USprite>();
  const auto expectRightSide = [&](Vec2 top, Vec2 bottom) {
    Frames(1);
    EXPECT_THAT(quad->mesh()->vertices[0].position, Near(top));
    EXPECT_THAT(quad->mesh()->vertices[1].position, Near(bottom));
  };
  quad->SetSprite(Frame());
  // At 100 pixels a unit, the frame is 2 x 1 units around its middle.
  expectRightSide({1, 0.5f}, {1, -0.5f});
  quad->object()->SetLocalEulerAngles({30, 30, 0});
  // These are the mesh's own corners, so the rotation has altered the mesh and not just the
  // object.
  expectRightSide({0.95f, 0.525f}, {1.05f, -0.525f});
  quad->SetRotatePerspective(false);
  quad->SetSkewY(1);
  quad->SetSkewY(3);
  expectRightSide({1, 1}, {1, 0});
  quad->SetPivot({1.5f, -0.2f});
  // The pivot ends up at (1, 0), which puts the right edge at x = 0 and its foot at y = 0.
  expectRightSide({0, 1}, {0, 0});
}

TEST_F(SkewedQuadTest, InTheWorldItDrawsItsFrameUntintedUntilTheColourChanges) {
  const Ref<USprite> quad = Object::Create("Quad")->Add<USprite>();
  quad->SetSprite(Frame());
  quad->SetSkewX(0.5f);
  quad->SetColor(kGrey);
  Frames(1);
  ExpectLeaning(0xffff00);
  quad->SetColor(Color::Hex(0xff00ff));
  Frames(1);
  // Yellow times magenta leaves only red.
  ExpectLeaning(0xff0000);
}

TEST_F(SkewedQuadTest, OnACanvasItsRectangleGrowsWithTheSkew) {
  const Ref<USpriteUI> quad = AddGroup(canvas, "Quad")->Add<USpriteUI>();
  quad->SetSprite(Frame());
  quad->SetSkewX(0.5f);
  quad->color = Color::Hex(0xff00ff);
  Frames(1);
  // The width grows by 100, half of 200, and the height stays.
  EXPECT_THAT(quad->object()->size(), Near(Vec2(300, 100)));
  ExpectLeaning(0xff0000);
}

TEST_F(SkewedQuadTest, SettingsThatAreWrittenDirectlyShowAtTheEndOfTheFrame) {
  const Ref<USprite> quad = Object::Create("Quad")->Add<USprite>();
  // No setter is called here, so the quad has to notice the new values by itself during the frame.
  quad->m_Sprite = Frame();
  quad->m_skewX = 0.5f;
  quad->m_SortingOrder = 3;
  Frames(1);
  ExpectLeaning(0xffff00);
  EXPECT_EQ(quad->meshRenderer()->sortingOrder, 3);

  quad->m_Color = Color::Hex(0xff00ff);
  quad->m_skewX = 3;
  Frames(1);
  ExpectLeaning(0xff0000);

  quad->m_Pivot = {1.5f, -0.2f};
  Frames(1);
  EXPECT_EQ(quad->pivot(), Vec2(1, 0));
  EXPECT_THAT(quad->mesh()->vertices[0].position, Near(Vec2(1, 1)));
}

}  // namespace
}  // namespace quillomar
