/*
 * Clips red pictures with masks and measures the red that is left on the screen, to check where a
 * mask's rectangle or texture falls and how the tweeners move it. A mask passes its area to the
 * materials it is given, and RedArea turns the rendered pixels back into world coordinates for
 * comparison.
 */
#include "tools/masks/mask_tweener.h"
#include "tools/masks/ui_mask.h"
#include "tools/painting/painting_test.h"

namespace quillomar {
namespace {

class MasksTest : public PaintingTest {
 protected:
  /// A mask on a red sprite that fills the screen.
  template <class Mask>
  Ref<Mask> AddMask(Shader shader, Vec3 position) {
    const auto sheet = AddSprite({}, "Sheet", "");
    sheet->sprite = Sprite::Whole(Texture::FromPixels(Pixels::Filled(10, 10, kRed)), {.5, .5}, 1);
    sheet->material = Material::Create(shader);
    const Ref<Mask> mask = AddGroup({}, "Mask", position)->Add<Mask>();
    // The empty entry has to be skipped without keeping the mask from the material after it.
    mask->maskMaterials = {nullptr, sheet->material};
    return mask;
  }

  /// The part of the world that shows red: xMin, yMin, xMax, yMax.
  static Vec4 RedArea() {
    const Pixels screen = graphics::ReadScreen();
    // A sample stands for 5 by 5 pixels, so edges are found to within 0.05 units. Without any red,
    // least stays above most, and the result matches no real area.
    Vec2 least(1e4f), most(-1e4f);
    for (int y = 0; y < screen.height; y += 5) {
      for (int x = 0; x < screen.width; x += 5) {
        if (screen.At(x, y).r < 0.5f) continue;
        least = glm::min(least, Vec2(x, y));
        most = glm::max(most, Vec2(x + 5, y + 5));
      }
    }
    return {(least - On(0, 0)) / 100.f, (most - On(0, 0)) / 100.f};
  }
};

TEST_F(MasksTest, ASpriteMaskFollowsItsObjectUnlessToldNotTo) {
  const auto mask = AddMask<SpriteMask>(Shader::RectClip, {1, 1, 0});
  mask->object()->localScale = Vec3(2);
  Frames(1);
  EXPECT_THAT(RedArea(), Near(Vec4(1, 1, 3, 3)));
  mask->object()->SetPosition({-1, 0, 0});
  Frames(1);
  EXPECT_THAT(RedArea(), Near(Vec4(-1, 0, 1, 2)));

  mask->updateAlways = false;
  mask->maskSize = {0, 0, 0.5f, 0.5f};
  Frames(1);
  EXPECT_THAT(RedArea(), Near(Vec4(-1, 0, 1, 2)));
}

TEST_F(MasksTest, ATweenerWipesEvenlyAfterItsDelay) {
  const auto mask = AddMask<SpriteMask>(Shader::RectClip, {0, 0, 0});
  const auto wipe = mask->object()->Add<SpriteMaskTweener>();
  wipe->targetRect = {-2, -1, 5, 4};
  wipe->tweenDelay = 0.5f;
  wipe->OnComplete.Bind(Note("complete"));
  Frames(1);
  wipe->play();
  Play(1);
  // After the delay half of the wipe is done, so the rectangle is halfway from (0, 0, 1, 1) to its
  // target: x is -1 and the width 3, which ends at 2.
  EXPECT_THAT(RedArea(), Near(Vec4(-1, -0.5f, 2, 2)));
  EXPECT_EQ(PlayUntil([&] { return !diary.empty(); }), 30);
}

TEST_F(MasksTest, ATextureMaskShowsItsShapeUprightWithinTheTurnedRectangle) {
  const auto mask = AddMask<SpriteTextureRectMask>(Shader::TextureClip, {1, 0, 0});
  mask->textureSize = {-1, -1, 2, 2};
  mask->maskSize = {-0.5f, -3, 3, 6};
  Frames(1);
  EXPECT_THAT(RedArea(), Near(Vec4(0.5f, -1, 2, 1)));

  mask->isTextureMask = true;
  mask->maskTexture = Texture::FromPixels(Halves(200, 200, kWhite, kClear));
  Frames(1);
  EXPECT_THAT(RedArea(), Near(Vec4(0.5f, 0, 2, 1)));

  mask->object()->SetLocalEulerAngles({0, 0, 90});
  const auto wipe = mask->object()->Add<SpriteTextureRectMaskTweener>();
  wipe->mask = mask;
  // Turned by 90 degrees, the mask's local x from -3 to 0.5 runs along the world's y, while the
  // texture stays upright, so its upper half is cut off at 0.5. The negative height is allowed.
  wipe->targetRect = {-3, 3, 3.5f, -6};
  wipe->play(0.1f, Ease::OutQuad);
  Play(0.2f);
  EXPECT_THAT(RedArea(), Near(Vec4(0, 0, 2, 0.5f)));
}

TEST_F(MasksTest, AUIMaskClipsAnImageInCanvasUnits) {
  const Ref<Image> veil = AddVeil(canvas, "Veil", kRed);
  veil->material = Material::Create(Shader::UIClip);
  const auto mask = AddGroup(canvas, "Mask", {-200, 100, 0})->Add<UIMask>();
  Frames(1);
  mask->maskMaterials = {veil->material};
  Frames(1);
  EXPECT_THAT(RedArea(), Near(Vec4(-2, 1, -1, 2)));
}

}  // namespace
}  // namespace quillomar
