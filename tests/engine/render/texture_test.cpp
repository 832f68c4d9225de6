/*
 * Follows textures from encoded file to pixels and screen, including damaged files, cropping,
 * destruction and an engine restart. A bad file can fail at two moments: on loading, which returns
 * null, or on first drawing, which logs an error and shows nothing. Pixel rows count from the
 * bottom left.
 */
#include "engine/render/render_test.h"

namespace quillomar {
namespace {

using TextureTest = RenderTest;

TEST_F(TextureTest, FilesComeBackAsTheyWereWritten) {
  const Pixels picture =
      Picture(40, 30, [](int x, int y) { return y < 15 ? kRed : kBlue.WithAlpha(x / 40.f); });
  EXPECT_EQ(Texture::FromFileBytes(picture.EncodePng())->ReadPixels().rgba, picture.rgba);

  const TexturePtr jpeg = Texture::FromFileBytes(picture.EncodeJpeg(100));
  EXPECT_EQ(jpeg->size(), Vec2(40, 30));
  EXPECT_THAT(jpeg->ReadPixels().At(20, 3), Looks(kRed));
  // JPEG has no alpha, so the fully transparent blue at x 0 comes out white.
  EXPECT_THAT(jpeg->ReadPixels().At(0, 27), Looks(kWhite));
}

TEST_F(TextureTest, DamagedFilesAreRefused) {
  const std::string png = Quarters().EncodePng(), jpeg = Quarters().EncodeJpeg(90);
  std::string flipped = png;
  flipped[png.size() / 2] ^= 1;
  std::vector<std::string> files = {"<svg/>", flipped};
  for (const std::string& whole : {png, jpeg}) {
    // Each proper prefix counts as damaged, from the empty string up to the file without its last
    // byte.
    for (std::size_t size = 0; size < whole.size(); ++size) files.push_back(whole.substr(0, size));
  }
  for (const std::string& file : files) {
    ASSERT_EQ(Texture::FromFileBytes(file), nullptr) << file.size();
    ASSERT_FALSE(Pixels::Decode(file)) << file.size();
  }
}

TEST_F(TextureTest, DamageThatOnlyDecodingFindsIsLoggedOnce) {
  constexpr std::size_t kSignatureAndHeader = 33, kEndChunk = 12;
  const std::string png = Quarters().EncodePng();
  // What remains is a well-formed PNG with no image data, so loading accepts it and only drawing
  // finds the fault.
  const std::string noData =
      png.substr(0, kSignatureAndHeader) + png.substr(png.size() - kEndChunk);
  Show(Texture::FromFileBytes(noData, "hollow"));
  EXPECT_THAT(Seen(), Looks(kBlack));
  EXPECT_THAT(Seen(), Looks(kBlack));
  EXPECT_EQ(TakeError("hollow"), 1);
}

TEST_F(TextureTest, CroppingCountsFromTheBottomLeftAndIsClamped) {
  const Pixels part = Quarters().Cropped({40, 45, 500, 10});
  // From x 40 only 60 of the 500 columns exist. Part pixel (9, 4) is (49, 49) in the whole, blue,
  // and (10, 5) is (50, 50), green.
  EXPECT_EQ(Vec2(part.width, part.height), Vec2(60, 10));
  EXPECT_EQ(part.At(9, 4), kBlue);
  EXPECT_EQ(part.At(10, 5), kGreen);
  EXPECT_TRUE(Quarters().Cropped({200, 0, 10, 10}).rgba.empty());
}

TEST_F(TextureTest, ADestroyedOneDrawsNothingAndIsNotCounted) {
  const std::size_t before = Texture::liveCount();
  const TexturePtr texture = Plain(kRed);
  Show(texture);
  EXPECT_THAT(Seen(), Looks(kRed));
  EXPECT_EQ(Texture::liveCount(), before + 1);
  texture->Destroy();
  // The second call must do nothing, or the live count would drop too far.
  texture->Destroy();
  EXPECT_THAT(Seen(), Looks(kBlack));
  EXPECT_EQ(Texture::liveCount(), before);
}

TEST_F(TextureTest, PicturesAndPaintingsSurviveALongRest) {
  const TexturePtr file = Texture::FromFileBytes(Quarters().EncodePng());
  const TexturePtr painting = Texture::CreateTarget(200, 100);
  // The target is twice as wide as the picture, so the copy is stretched to fill it; green then
  // reaches x 0.9.
  painting->CopyFrom(*file);
  Play(60);
  EXPECT_THAT(Seen(), Looks(kBlack));

  Show(painting, {0, 2, 0});
  Show(file);
  EXPECT_THAT(Seen(0.9f, 2.4f), Looks(kGreen));
  EXPECT_THAT(Seen(-0.4f, -0.4f), Looks(kBlue));
}

TEST_F(TextureTest, MayOutliveTheEngine) {
  const TexturePtr texture = Plain(kRed), painting = Texture::CreateTarget(8, 8);
  painting->CopyFrom(*texture);
  Restart();
  Show(texture);
  EXPECT_THAT(Seen(), Looks(kRed));
}

}  // namespace
}  // namespace quillomar
