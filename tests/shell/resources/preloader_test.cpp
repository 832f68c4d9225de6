/*
 * Checks how views and pages work through a preload list: which maps an entry fills, what a
 * failure leaves behind, and which pictures outlive their owner. A test fills `preLoadTextures`,
 * calls StartPreLoad and lets frames pass until isPreloaded turns true. Sprites and textures are
 * kept in separate maps keyed by path, with a frame name added for the parts of a sheet. The maps
 * of BasePageManager belong to the class, so one page must empty them before the next arrives.
 */
#include "shell/pages/base_view.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using testing::Key;

using Asset = BasePageManager::Asset;
using Folder = BasePageManager::AssetPath;
using Type = BasePageManager::AssetType;

constexpr char kBook[] = "comm/openBook.png";
constexpr char kSticker[] = "other/1/other_1.png";

class PreloaderTest : public EngineTest {
 protected:
  Ref<BaseView> view = Object::Create("View")->Add<BaseView>();
};

TEST_F(PreloaderTest, AnEmptyListCompletesWithinTheCall) {
  view->StartPreLoad();
  EXPECT_TRUE(view->isPreloaded());
}

TEST_F(PreloaderTest, EachKindOfEntryLandsInItsMaps) {
  WriteAsset("resources/ui/gift.xml", R"(<TextureAtlas>
    <SubTexture name="a" x="0" y="0" width="8" height="8"/>
    <SubTexture name="b" x="8" y="0" width="8" height="8"/></TextureAtlas>)");
  // Two of these seven entries leave no trace in the maps, the streamed sheet and the one of type
  // 7, yet both must count or the preload would not complete.
  view->preLoadTextures = {
      {.path = kBook, .pivot = {0, 1}, .cache = true},
      {.path = kSticker, .type = Type::Texture2D, .warpMode = BasePageManager::Wrap::Repeat},
      {.path = "other/1/other_2.png", .type = Type::Sprites},
      {"ui/star", Folder::Resources},
      {"ui/bar", Folder::Resources, Type{7}},
      {"ui/hand", Folder::Resources, Type::Texture2D},
      {"ui/gift", Folder::Resources, Type::Sprites}};
  int completions = 0;
  view->OnPreloaded.Bind([&] { ++completions; });
  view->StartPreLoad();

  EXPECT_EQ(PlayUntil([&] { return view->isPreloaded(); }), 1 + 6);
  // An extra second gives a repeated completion event time to show itself.
  Play(1);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(view->loadedSprite,
              ElementsAre(Key(kBook), Key("ui/gift/a"), Key("ui/gift/b"), Key("ui/star")));
  EXPECT_THAT(view->loadedTexture2D,
              ElementsAre(Key(kBook), Key(kSticker), Key("ui/gift"), Key("ui/hand")));
  // The pivot is the top left corner. The picture is 5 units high, so its lower edge lies at y =
  // -5.
  EXPECT_THAT(view->loadedSprite[kBook]->bounds().min(), Near(Vec2(0, -5)));
  EXPECT_EQ(view->loadedTexture2D[kBook]->wrap, WrapMode::Clamp);
  EXPECT_EQ(view->loadedTexture2D[kSticker]->wrap, WrapMode::Repeat);

  const TexturePtr book = view->loadedTexture2D[kBook];
  DestroyNow(view->object());
  // The entry was marked `cache`, but a view destroys its pictures all the same; the cache is a
  // matter for page managers.
  EXPECT_TRUE(book->destroyed());
}

TEST_F(PreloaderTest, FailedEntriesAreLoggedAndStillCount) {
  WriteAsset("streaming/torn.png", "not a picture");
  view->preLoadTextures = {{"lost.png"},
                           {"torn.png"},
                           {"lost_sprite", Folder::Resources},
                           {"lost_sheet", Folder::Resources, Type::Sprites}};
  view->StartPreLoad();
  PlayUntil([&] { return view->isPreloaded(); }, 1);
  for (const char* path : {"lost.png", "torn.png", "lost_sprite", "lost_sheet"}) {
    EXPECT_EQ(TakeError(path), 1) << path;
  }
  // A failed sprite from Resources leaves its key with a null value, while the other three
  // failures leave no key. Finding a key therefore does not prove that there is a sprite.
  EXPECT_THAT(view->loadedSprite, ElementsAre(testing::Pair("lost_sprite", nullptr)));
}

TEST_F(PreloaderTest, AStreamedSheetIsReadEvenWhenItsPathIsInTheMaps) {
  // The null entry is enough to make the texture request count as loaded. Only the sheet request
  // reads the file, which is why one error is expected and not two.
  view->loadedTexture2D["lost.png"] = nullptr;
  view->preLoadTextures = {{.path = "lost.png", .type = Type::Texture2D},
                           {.path = "lost.png", .type = Type::Sprites}};
  view->StartPreLoad();
  Play(0.2f);
  EXPECT_EQ(TakeError("lost.png"), 1);
}

TEST_F(PreloaderTest, OnlyCachedPicturesOutliveTheirPageAndAreNotLoadedAgain) {
  const auto visitPage = [&] {
    const auto page = Object::Create("Page")->Add<BasePageManager>();
    page->preLoadTextures = {{kSticker}};
    const std::vector<Asset> extra{{.path = kBook, .cache = true}};
    page->AddPreloadAssets(extra);
    // Added entries go in front of the page's own, so they are loaded first.
    EXPECT_EQ(page->preLoadTextures.front().path, kBook);
    page->StartPreLoad();
    Play(0.2f);
    // The cached picture is kept out of this map, which is emptied along with the page.
    EXPECT_THAT(BasePageManager::loadedSprite, ElementsAre(Key(kSticker)));
    DestroyNow(page->object());
    // Read after the page is destroyed, so the picture can only come from the cache.
    return BasePageManager::cachedTexture2D.at(kBook);
  };
  const TexturePtr book = visitPage();
  EXPECT_TRUE(BasePageManager::loadedSprite.empty() && BasePageManager::loadedTexture2D.empty());
  // The same texture object comes back, which shows that the second page did not load the file
  // again.
  EXPECT_EQ(visitPage(), book);
  EXPECT_FALSE(book->destroyed());
}

}  // namespace
}  // namespace quillomar
