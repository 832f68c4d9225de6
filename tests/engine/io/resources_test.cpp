/*
 * Checks how pictures, sounds and sprite sheets are loaded, shared and let go, and how bad files
 * are reported. Tests write broken or extra assets first, then load them by path and take the
 * logged errors.
 */
#include "engine/io/resources.h"

#include "engine/io/files.h"
#include "engine/io/streaming.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, ATextureIsSharedAndLoadsAgainAfterItsDestruction) {
  const SpritePtr hand = resources::LoadSprite("ui/hand");
  EXPECT_EQ(hand->name, "hand");
  EXPECT_EQ(hand->nativeSize(), Vec2(104, 128));
  resources::UnloadUnused();
  // The sprite still holds its texture, so unloading spares it and the same one is returned.
  EXPECT_EQ(resources::LoadTexture("ui/hand"), hand->texture);

  hand->texture->Destroy();
  // Only a weak reference is kept here, so nothing in the test stops the unloading below from
  // freeing the texture.
  const std::weak_ptr<Texture> again = resources::LoadTexture("ui/hand");
  EXPECT_FALSE(again.lock()->destroyed());
  resources::UnloadUnused();
  EXPECT_TRUE(again.expired());
}

TEST_F(ResourcesTest, MissingEmptyAndTruncatedFilesAreLoggedOnceWithTheirPaths) {
  for (const std::string file : {"ui/hand.png", "Vo/5.ogg"}) {
    // Three quarters of a real file have a valid beginning and break off later, unlike the empty
    // one.
    const std::string whole = files::Read(options.assetsFolder / "resources" / file).value();
    const std::string extension = file.substr(file.find('.'));
    WriteAsset("resources/empty" + extension, "");
    WriteAsset("resources/cut" + extension, whole.substr(0, whole.size() * 3 / 4));
  }
  // "cut" is asked for twice but must be logged once for each kind of file.
  for (const std::string path : {"empty", "cut", "cut", "absent"}) {
    EXPECT_FALSE(resources::LoadSprite(path)) << path;
    EXPECT_FALSE(resources::LoadSound(path)) << path;
  }
  for (const char* file : {"empty.png", "cut.png", "absent.png", "empty.ogg", "cut.ogg"}) {
    EXPECT_EQ(TakeError(file), 1) << file;
  }
}

TEST_F(ResourcesTest, AFailedRequestNamesItsFile) {
  WriteAsset("streaming/junk.png", "junk");
  for (const std::string file : {"/junk.png", "/absent.png"}) {
    FileRequest request(StreamingAssetsFolder() + file);
    EXPECT_FALSE(request.texture());
    // A file that is there but unreadable and one that is absent both name their path.
    EXPECT_THAT(request.error(), testing::EndsWith(file));
  }
}

TEST_F(ResourcesTest, ASheetCountsFromTheTopAndIsRefusedWholeForOneBadFrame) {
  const std::string good = R"(<TextureAtlas><F name="a" x="2" y="0" width="8.5" height="16"/>)";
  WriteAsset("resources/ui/hand.xml", good + "</TextureAtlas>");
  const std::vector<SpritePtr> frames = resources::LoadSprites("ui/hand");
  ASSERT_EQ(frames.size(), 1u);
  // The sheet measures y from the top and the rectangle from the bottom: 192 - 16 = 176. Fractions
  // such as 8.5 are kept.
  EXPECT_EQ(frames[0]->rect, (Rect{2, 192 - 16, 8.5f, 16}));

  for (const char* rest :
       {R"(<F name="b" x="150" y="0" width="9" height="9"/></TextureAtlas>)",
        R"(<F name="c" x="1,5" y="0" width="9" height="9"/></TextureAtlas>)", ""}) {
    WriteAsset("resources/ui/hand.xml", good + rest);
    EXPECT_THAT(resources::LoadSprites("ui/hand"), testing::IsEmpty());
    EXPECT_EQ(TakeError("hand.xml"), 1);
  }
}

}  // namespace
}  // namespace quillomar
