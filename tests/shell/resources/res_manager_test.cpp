/*
 * Checks the shared loader of pictures and sheets: which form of a file it picks, how requests
 * share a record, how many loads run at once, and what failures and scene changes do. The Load
 * overloads all end in LoadAsset, whose callback appends to `loaded`, so that list tells which
 * requests were answered and in what order. A test asks for assets, lets frames pass, and compares
 * the records, that list and the manager's own lookup by URL. Settings such as `maxLoadingCount`
 * are changed on the manager itself and hold for the loads that follow.
 */
#include "shell/resources/dynamic_asset.h"
#include "streaming_test.h"

namespace quillomar {
namespace {

using Type = ResManager::AssetType;
using Path = ResManager::AssetPath;
using testing::ElementsAre;

class ResManagerTest : public StreamingTest {
 protected:
  // Returns the record passed in, which need not be the one reported: for a key that is already
  // known, the callback receives the first record.
  ResManager::AssetPtr Load(ResManager::AssetPtr asset) {
    manager->LoadAsset(asset, [this](ResManager::AssetPtr record) { loaded.push_back(record); });
    return asset;
  }
  ResManager::AssetPtr Load(const std::string& url) { return Load(DynamicAsset::CreateAsset(url)); }
  ResManager::AssetPtr Load(const std::string& url, Type type, Path path) {
    return Load(std::make_shared<ResManager::Asset>(url, type, path, false));
  }

  Ref<ResManager> manager = ResManager::Instance();
  ResManager::AssetGroup loaded;
};

TEST_F(ResManagerTest, ThePreferredFormOfAPictureWinsAndTheOtherStandsIn) {
  Write("in/both.png", Png(kRed));
  Write("in/both.png.txt", ResManager::ReverseBytes(Png(kBlue)));
  const auto shown = AddSprite({}, "Shown", "");
  // Each row gives the URL, whether the reversed form is tried first, the frames needed and the
  // colour expected. Where the preferred form exists, one frame is enough; falling back to the
  // other costs a second frame.
  for (const auto& [url, reversedFirst, frames, color] : {std::tuple{"in/both.png", true, 1, kBlue},
                                                          {"in/both.png", false, 1, kRed},
                                                          {"red.png", true, 2, kRed},
                                                          {"flag.png", false, 2, kBlue}}) {
    SCOPED_TRACE(url);
    // Drops what the row before has loaded. Otherwise the second row would get the blue picture of
    // the first, as both use the same URL.
    manager->DisposeAll(true);
    manager->priorityLoadEncrypted = reversedFirst;
    const auto asset = Load(url);
    EXPECT_EQ(PlayUntil([&] { return asset->sprite != nullptr; }), frames);
    shown->sprite = asset->sprite;
    EXPECT_THAT(Middle(), LooksLike(color));
  }
  EXPECT_EQ(loaded.size(), 4u);
}

TEST_F(ResManagerTest, AllWhoAskForAKeyShareTheFirstRecord) {
  // The four requests meet the record at different stages: new, just begun, half loaded and
  // complete. Each is answered with this first record, though each brought its own.
  const auto first = Load("flag.xml");
  Load("flag.xml");
  Frames(2);  // The description is in, and the picture is not.
  Load("flag.xml");
  Frames(5);
  Load("flag.xml");
  EXPECT_THAT(loaded, ElementsAre(first, first, first, first));
  EXPECT_EQ(first->sprites.at("flag_top")->rect, (Rect{0, 48, 32, 16}));
}

TEST_F(ResManagerTest, FiveLoadAtOnceAndAGroupReportsItsProgress) {
  ResManager::AssetGroup group;
  for (const std::string name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
    Write(name + ".txt", ResManager::ReverseBytes(Png(kRed)));
    group.push_back(DynamicAsset::CreateAsset(name));
  }
  float progress = 0;
  int done = 0;
  manager->LoadGroup(
      group, [&](const auto&) { ++done; }, [&](const auto&, float share) { progress = share; });
  Frames(1);
  // Five of the eight are done after the first frame, so progress is 5 / 8 = 0.625.
  EXPECT_EQ(progress, 5.f / 8);
  Frames(1);  // The other three begin only now.
  EXPECT_EQ(progress, 5.f / 8);
  EXPECT_EQ(done, 0);
  Frames(1);
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(done, 1);

  // An empty group has nothing to wait for and calls back within the call.
  manager->LoadGroup({}, [&](const auto&) { ++done; });
  EXPECT_EQ(done, 2);
}

TEST_F(ResManagerTest, BadFilesAreNamedAndGiveUpTheirPlace) {
  // With a single place, one failed load that kept it would block every load after it.
  manager->maxLoadingCount = 1;
  Write("cut.png", Png(kRed).substr(0, 40));
  // The .png.txt form is expected to hold reversed bytes, so an unreversed picture turns into junk
  // when it is read.
  Write("forwards.png.txt", Png(kRed));
  Write("torn.xml", "<TextureAtlas><Sub");
  Write("torn.png", Png(kRed));
  Write("small.xml", kFlag);
  // The picture can be read, so it is the description beside it that gets named. For alone.xml it
  // is the other way round: the picture that should go with it is blamed.
  Write("small.png", Png(kRed));
  Write("alone.xml", kFlag);
  for (const auto& [url, culprit] : {std::pair{"missing.png", "missing.png"},
                                     {"cut.png", "cut.png"},
                                     {"forwards.png", "forwards.png.txt"},
                                     {"torn.xml", "torn.xml"},
                                     {"small.xml", "small.xml"},
                                     {"alone.xml", "alone.png"}}) {
    Load(url);
    Frames(6);
    EXPECT_EQ(TakeError(culprit), 1) << url;
    // No record may stay behind, or a later request for this URL would be answered from the
    // failure and not read the file again.
    EXPECT_FALSE(manager->GetAsset(url, Path::StreamingAssets)) << url;
  }
  Write("cut.png", Png(kRed));
  const auto mended = Load("cut.png");
  Frames(2);
  // The mended picture is the only entry, so none of the six failures called back.
  EXPECT_THAT(loaded, ElementsAre(mended));
}

TEST_F(ResManagerTest, OfMissingResourcesOnlyATextureCallsBack) {
  const auto sheet = Load("ui/gift", Type::Sprites, Path::Resources);
  const auto star = Load("ui/star", Type::Sprite, Path::Resources);
  const auto texture = Load("no/texture", Type::Texture2D, Path::Resources);
  Load("no/sprite", Type::Sprite, Path::Resources);
  Load("no/sheet", Type::Sprites, Path::Resources);
  Frames(2);
  // The texture is reported although it was not found, so a callback must not take a picture for
  // granted. The sprite and the sheet that were not found stay silent.
  EXPECT_THAT(loaded, ElementsAre(sheet, star, texture));
  EXPECT_TRUE(sheet->sprites.contains("gift"));
  EXPECT_EQ(star->texture, star->sprite->texture);
  EXPECT_EQ(TakeError("ResManager>>>>> Load error :no/sheet"), 1);
  // Each of the three names that were not found logs this once; the sheet adds the manager's own
  // line above.
  EXPECT_EQ(TakeError("Missing picture"), 3);
}

TEST_F(ResManagerTest, ASceneChangeSparesOnlyCachedPicturesAndAbandonsLoads) {
  const auto red = Load("red.png"), blue = Load("blue.png");
  // Marked after the request was made, which is early enough because the mark counts when the
  // scene changes.
  blue->cached = true;
  Frames(2);
  const TexturePtr redPicture = red->texture;
  // With one place left, the sheet load that the scene change cuts off must give it up, or the
  // last request of this test could not begin.
  manager->maxLoadingCount = 1;
  Load("flag.xml");
  scene::Register("Next", [] {});
  scene::Load("Next");
  Frames(5);
  // Still the two pictures: the abandoned sheet did not call back.
  EXPECT_EQ(loaded.size(), 2u);
  EXPECT_TRUE(redPicture->destroyed());
  EXPECT_FALSE(blue->texture->destroyed());
  // The cached texture survives, but the manager forgets its record, so a holder has to keep its
  // own pointer.
  EXPECT_FALSE(manager->GetAsset("blue.png", Path::StreamingAssets));

  Load("flag.xml");
  Frames(5);
  EXPECT_EQ(loaded.size(), 3u);
}

}  // namespace
}  // namespace quillomar
