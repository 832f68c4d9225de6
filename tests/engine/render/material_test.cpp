/*
 * Draws with each shader and compares the resulting colours, either on the screen or in a painted
 * texture. Painting is done by dabs: a quad is drawn into a target with a pen whose blend factors
 * decide whether it adds, erases or replaces. The scribble shader then uses such a target as
 * coverage for another picture. Since the canvas is both painted on and shown, a dab has to be
 * visible in the next frame read back.
 */
#include "engine/render/mesh.h"
#include "engine/render/render_test.h"

namespace quillomar {
namespace {

using enum BlendFactor;

class MaterialTest : public RenderTest {
 protected:
  // The factors are stored as float properties, so a test can change them later on the same
  // material, as the stamp test does.
  static MaterialPtr Blending(Shader shader, BlendFactor source, BlendFactor destination,
                              float cutoff) {
    const MaterialPtr material = Material::Create(shader);
    material->SetFloat("_BlendSrc", static_cast<float>(source));
    material->SetFloat("_BlendDst", static_cast<float>(destination));
    material->SetFloat("_Cutoff", cutoff);
    return material;
  }

  /// Shows `source` where `coverage` has been painted, with a painter's usual clear white tint.
  static MaterialPtr Scribble(TexturePtr source, TexturePtr coverage) {
    const MaterialPtr material = Blending(Shader::Scribble, SrcAlpha, OneMinusSrcAlpha, 0.02f);
    material->SetColor("_Color", kWhite.WithAlpha(0));
    material->SetTexture("_SourceTex", source);
    material->SetTexture("_RenderTex", coverage);
    return material;
  }

  /// `rect` counts from the top left.
  static void Dab(Texture& target, Rect rect, const Texture* pen, const Material& material) {
    Mesh quad;
    // The texture rectangle starts at the top and has a negative height, which keeps the pen
    // upright while the quad counts downwards.
    quad.AddQuad(rect, {0, 1, 1, -1});
    PaintInto(target, quad, pen, material);
  }

  static constexpr Rect kTopLeft{0, 0, 50, 50}, kAll{0, 0, 100, 100};
  TexturePtr canvas = Texture::CreateTarget(100, 100);
  TexturePtr quarters = Texture::FromPixels(Quarters());
};

TEST_F(MaterialTest, ScribblingRevealsTheSourceAndDabsAddUp) {
  const MaterialPtr material = Show(canvas)->material = Scribble(quarters, canvas);
  // With One as the destination factor, dabs add up: a half-transparent white pen leaves 0.5 after
  // the first and 1 after the second.
  const MaterialPtr pen = Blending(Shader::Paint, SrcAlpha, One, 0.01f);
  const TexturePtr soft = Plain(kWhite.WithAlpha(0.5f));
  Dab(*canvas, kTopLeft, soft.get(), *pen);
  EXPECT_THAT(Seen(-0.25f, 0.25f), Looks(Color{0.5f, 0, 0, 1}));
  Dab(*canvas, kTopLeft, soft.get(), *pen);
  EXPECT_THAT(Seen(-0.25f, 0.25f), Looks(kRed));
  EXPECT_THAT(Seen(-0.25f, -0.25f), Looks(kBlack));

  material->SetFloat("_Alpha", 0.5f);
  material->SetTexture("_MaskTex", soft);
  // The two settings multiply: full red times an alpha of 0.5 times a mask of 0.5 gives 0.25.
  EXPECT_THAT(Seen(-0.25f, 0.25f), Looks(Color{0.25f, 0, 0, 1}));
}

TEST_F(MaterialTest, AnEraserBitesIntoAPictureAndLeavesTheRestExact) {
  const TexturePtr picture = Plain(kGreen.WithAlpha(0.5f));
  Show(canvas)->material = Scribble(picture, canvas);
  canvas->CopyFrom(*picture);
  // Without a pen texture the dab is solid, so the destination is multiplied by 1 - 1 = 0 inside
  // the quad and left untouched elsewhere.
  Dab(*canvas, kTopLeft, nullptr, *Blending(Shader::Paint, Zero, OneMinusSrcAlpha, 0.01f));
  EXPECT_THAT(Seen(-0.25f, 0.25f), Looks(kBlack));
  // Source and coverage both carry an alpha of 0.5, yet it must count once: 0.5 green over black,
  // not 0.25.
  EXPECT_THAT(Seen(0.25f, 0.25f), Looks(Color{0, 0.5f, 0, 1}));
}

TEST_F(MaterialTest, ABiteInASolidPaintingUncoversWhatWasBehindIt) {
  Show(Plain(kBlue, 400, 400));
  const Ref<SpriteRenderer> painting = Show(canvas);
  painting->object()->localScale = Vec3(4);
  painting->material = Scribble(quarters, canvas);
  canvas->CopyFrom(*quarters);
  EXPECT_THAT(Seen(-1, 1), Looks(kRed));
  // At scale 4 one world unit is 25 canvas pixels, so (-1, 1) is canvas pixel (25, 25) from the
  // top left, in the middle of this dab.
  Dab(*canvas, {20, 20, 10, 10}, nullptr, *Blending(Shader::Paint, Zero, OneMinusSrcAlpha, 0));
  EXPECT_THAT(Seen(-1, 1), Looks(kBlue));
}

TEST_F(MaterialTest, ACutOffOfOneKeepsOnlyTheSolidPartOfAPen) {
  // The comparison must let an alpha of exactly 1 through, while 0.98 is dropped whole instead of
  // being blended in faintly.
  const MaterialPtr pen = Blending(Shader::Paint, One, OneMinusSrcAlpha, 1);
  pen->SetColor("_Color", kBlue);
  const Pixels tip =
      Picture(100, 100, [](int x, int) { return kWhite.WithAlpha(x < 50 ? 1 : 0.98f); });
  Dab(*canvas, kAll, Texture::FromPixels(tip).get(), *pen);
  EXPECT_THAT(canvas->ReadPixels().At(25, 50), Looks(kBlue));
  EXPECT_THAT(canvas->ReadPixels().At(75, 50), Looks(kClear));
}

TEST_F(MaterialTest, AStampReplacesOnlyWhatItsStrokeCovered) {
  const TexturePtr stroke = Texture::CreateTarget(100, 100);
  Dab(*stroke, kTopLeft, nullptr, Material(Shader::Paint));
  const MaterialPtr stamp = Scribble(quarters, stroke);
  // One and Zero overwrite the destination wherever a pixel is drawn. The grey survives only
  // because the cutoff of 0.02 discards pixels the stroke left empty.
  stamp->SetFloat("_BlendSrc", static_cast<float>(One));
  stamp->SetFloat("_BlendDst", static_cast<float>(Zero));
  canvas->Clear(kGrey);
  Dab(*canvas, kAll, stroke.get(), *stamp);
  EXPECT_THAT(canvas->ReadPixels().At(25, 75), Looks(kRed));
  EXPECT_THAT(canvas->ReadPixels().At(75, 75), Looks(kGrey));
}

TEST_F(MaterialTest, EachClipReadsItsOwnKindOfRectangle) {
  const Ref<SpriteRenderer> sprite = Show(Plain(kRed, 600, 600));
  // The first three entries give the lower and upper corners, the last a corner and a size; all
  // four describe the square from 1 to 2. The probes lie half a pixel to either side of its edges.
  const struct {
    Shader shader;
    const char* property;
    Vec4 value;
  } clips[] = {{Shader::RectClip, "_MaskClip", {1, 1, 2, 2}},
               {Shader::TextureClip, "_ClipRect", {1, 1, 2, 2}},
               {Shader::TextureClip, "_ClipRect2", {1, 1, 2, 2}},
               {Shader::UIClip, "_UIClipRect", {1, 1, 1, 1}}};
  for (const auto& [shader, property, value] : clips) {
    SCOPED_TRACE(property);
    sprite->material = Material::Create(shader);
    sprite->material->SetVector(property, value);
    EXPECT_THAT(Seen(1.995f, 1.005f), Looks(kRed));
    EXPECT_THAT(Seen(2.005f, 1.5f), Looks(kBlack));
    EXPECT_THAT(Seen(1.5f, 0.995f), Looks(kBlack));
  }

  const Pixels topHalf = Picture(8, 8, [](int, int y) { return y < 4 ? kClear : kWhite; });
  sprite->material = Material::Create(Shader::TextureClip);
  sprite->material->SetTexture("_MaskTex", Texture::FromPixels(topHalf));
  // Together with a mask texture this property is read as corner and size, so it spans 1 to 2
  // again. The probe at 1.25 falls on the mask's clear lower half, the one at 2.25 outside the
  // rectangle.
  sprite->material->SetVector("_ClipRect", {1, 1, 1, 1});
  EXPECT_THAT(Seen(1.5f, 1.75f), Looks(kRed));
  EXPECT_THAT(Seen(1.5f, 1.25f), Looks(kBlack));
  EXPECT_THAT(Seen(1.5f, 2.25f), Looks(kBlack));
}

TEST_F(MaterialTest, HueSaturationAndValueRecolour) {
  const MaterialPtr material = Material::Create(Shader::Hsv);
  Show(Plain({1, 0.5f, 0.5f, 1}))->material = material;
  // Hue is added in degrees, the other two multiply. The base has hue 0, saturation 0.5 and value
  // 1, so tripling the saturation gives 1.5, which is clamped to 1 and yields pure blue at half
  // value.
  const std::pair<Vec3, Color> cases[] = {
      {{0, 0, 1}, kWhite}, {{120, 1, 1}, {0.5f, 1, 0.5f, 1}}, {{-120, 3, 0.5f}, {0, 0, 0.5f, 1}}};
  for (const auto& [hsv, color] : cases) {
    material->SetFloat("_Hue", hsv.x);
    material->SetFloat("_Saturation", hsv.y);
    material->SetFloat("_Value", hsv.z);
    EXPECT_THAT(Seen(), Looks(color)) << hsv.x;
  }
}

}  // namespace
}  // namespace quillomar
