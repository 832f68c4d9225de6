/*
 * Checks sprites by the pixels they leave on the screen: placement, tint, drawing order, filtering
 * and copying. Several tests guard shortcuts of the renderer, such as skipping transparent or
 * covered parts, by showing that the picture stays what it would be without them. One world unit
 * is 100 pixels here, so a default picture is one unit square.
 */
#include "engine/core/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_test.h"

namespace quillomar {
namespace {

using SpriteTest = RenderTest;

TEST_F(SpriteTest, IsPlacedTurnedFlippedAndCutFromASheet) {
  // Centred on (1, 2), the picture spans x from 0.5 to 1.5 and y from 1.5 to 2.5. The probes lie
  // half a pixel inside or outside those edges.
  const Ref<SpriteRenderer> sprite =
      Show(Texture::FromFileBytes(Quarters().EncodePng()), {1, 2, 0});
  EXPECT_THAT(Seen(0.505f, 2.495f), Looks(kRed));
  EXPECT_THAT(Seen(1.495f, 1.505f), Looks(kWhite));
  EXPECT_THAT(Seen(0.495f, 2.495f), Looks(kBlack));

  sprite->flipX = true;
  EXPECT_THAT(Seen(0.75f, 2.25f), Looks(kGreen));
  // The flip comes before the turn: green is then upper left and red upper right, and a quarter
  // turn to the left brings red to the upper left.
  sprite->object()->SetEulerAngles({0, 0, 90});
  EXPECT_THAT(Seen(0.75f, 2.25f), Looks(kRed));

  // The cut counts from the sheet's bottom left, hence blue. It is half a unit wide and stays
  // centred, so it ends at x 1.25.
  sprite->sprite->rect = {0, 0, 50, 50};
  EXPECT_THAT(Seen(1.2f, 2.2f), Looks(kBlue));
  EXPECT_THAT(Seen(1.3f, 2.3f), Looks(kBlack));
}

TEST_F(SpriteTest, IsTintedAndFadedWithClampedChannels) {
  Show(Plain(kBlue));
  const Ref<SpriteRenderer> sprite = Show(Plain(kWhite));
  // Clamped, this is red at half alpha, which over blue gives (0.5, 0, 0.5). Unclamped values
  // would spill into the blend.
  sprite->color = {255, 0, -1, 0.5f};
  EXPECT_THAT(Seen(), Looks(Color{0.5f, 0, 0.5f, 1}));
  sprite->color.a = -0.5f;
  EXPECT_THAT(Seen(), Looks(kBlue));
}

TEST_F(SpriteTest, OrderGoesByOverlayLayerOrderDepthAndAge) {
  const Ref<SpriteRenderer> red = Show(Plain(kRed)), green = Show(Plain(kGreen));
  // Compares the drawn result with IsAbove, so the two can't drift apart.
  const auto expectOnTop = [&](Ref<SpriteRenderer> top, Color color) {
    EXPECT_THAT(Seen(), Looks(color));
    EXPECT_EQ(red->IsAbove(*green), top == red);
  };
  // With all else equal the newer one wins. Each later step gives the loser a stronger key without
  // undoing the earlier ones, which proves the ranking.
  expectOnTop(green, kGreen);
  red->object()->SetPosition({0, 0, -1});
  expectOnTop(red, kRed);
  green->sortingOrder = 1;
  expectOnTop(green, kGreen);
  red->sortingLayer = "UI";
  expectOnTop(red, kRed);
  green->overlay = true;
  expectOnTop(green, kGreen);

  green->SetEnabled(false);
  EXPECT_THAT(Seen(), Looks(kRed));
  DestroyNow(red->object());
  EXPECT_THAT(Seen(), Looks(kBlack));
}

TEST_F(SpriteTest, EdgesHaveNoDarkFringe) {
  camera->background = kWhite;
  const Pixels dot =
      Picture(8, 8, [](int x, int y) { return x / 2 == 2 && y / 2 == 2 ? kWhite : kClear; });
  // Enlarged this far, edge pixels mix white with clear texels; any dark colour leaking from those
  // would push the minimum below 254.
  Show(Texture::FromPixels(dot))->object()->localScale = Vec3(20);
  EXPECT_GE(std::ranges::min(graphics::ReadScreen().rgba), 254);
}

TEST_F(SpriteTest, LeavingOutClearAndHiddenPartsChangesNoPixel) {
  screen::SetWindowSize({650, 970});
  Show(Texture::FromPixels(Quarters()))->object()->localScale = Vec3(12);
  // The ring is solid from radius 39 to 131 and fully clear within 37 and beyond 133. The single
  // speck in the last column would be lost if trimming went by the ring alone.
  const TexturePtr ring = Texture::FromPixels(Picture(300, 280, [](int x, int y) {
    const float radius = glm::distance(Vec2(x, y), Vec2(140, 128));
    const bool speck = x == 299 && y == 64;
    return speck ? kWhite : kGreen.WithAlpha(glm::clamp(24 - std::abs(radius - 85) / 2, 0.f, 1.f));
  }));
  const Ref<SpriteRenderer> sprite = Show(ring, {0.123f, -0.456f, 0});
  const Ref<MeshRenderer> quad = sprite->object()->Add<MeshRenderer>();
  quad->texture = ring;
  quad->mesh = std::make_shared<Mesh>();
  // A mesh of two quads is never trimmed.
  quad->mesh->AddQuad(sprite->sprite->bounds());
  quad->mesh->AddQuad({});

  for (const auto& [scale, angle] : {std::pair{0.667f, 0.f}, {-1.9f, 0.f}, {1.f, 33.f}}) {
    sprite->object()->localScale = Vec3(scale);
    sprite->object()->SetEulerAngles({0, 0, angle});
    const auto drawn = [&](bool asSprite) {
      sprite->SetEnabled(asSprite);
      quad->SetEnabled(!asSprite);
      return graphics::ReadScreen().rgba;
    };
    const auto close = [](int a, int b) { return std::abs(a - b) <= 4; };
    EXPECT_TRUE(std::ranges::equal(drawn(true), drawn(false), close)) << scale << " " << angle;
  }
}

TEST_F(SpriteTest, AMuchShrunkPictureIsAveraged) {
  const Pixels stripes = Picture(256, 256, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; });
  // A screen pixel now covers about five columns. One in four is white, so a true average is 0.25,
  // while reading too few texels would show stripes.
  Show(Texture::FromPixels(stripes))->object()->localScale = Vec3(0.19f);
  for (const float x : {0.f, 0.01f, 0.02f})
    EXPECT_THAT(Seen(x), Looks(Color{0.25f, 0.25f, 0.25f, 1}));
}

TEST_F(SpriteTest, ABackgroundHidesOnlyWhatItReallyCovers) {
  Show(Plain(kRed, 720, 1136));
  const Ref<SpriteRenderer> cover = Show(Plain(kBlue, 720, 1136));
  EXPECT_THAT(Seen(-3.19f), Looks(kBlue));
  cover->color.a = 0.5f;
  EXPECT_THAT(Seen(-3.19f), Looks(Color{0.5f, 0, 0.5f, 1}));
  cover->color.a = 1;
  // The cover's left edge moves from -3.6 to -3.1, which leaves the probe at -3.19 to the red
  // behind.
  cover->object()->SetPosition({0.5f, 0, 0});
  EXPECT_THAT(Seen(-3.19f), Looks(kRed));
}

TEST_F(SpriteTest, ACopyLooksLikeItsOriginal) {
  const Ref<SpriteRenderer> original = Show(Plain(kWhite));
  original->color = kRed;
  original->sortingOrder = 2;
  original->object()->Copy()->SetPosition({2, 0, 0});
  // Newer than the copy, this would hide it if the sorting order had not been copied too.
  Show(Plain(kBlue), {2, 0, 0});
  EXPECT_THAT(Seen(2), Looks(kRed));
}

}  // namespace
}  // namespace quillomar
