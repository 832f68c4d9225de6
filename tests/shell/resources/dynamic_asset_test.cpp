/*
 * Checks that a component which loads pictures by URL shows the right one, gives it back, and can
 * load a whole list beforehand. Each test puts an image or sprite in the middle of the view, lets
 * frames pass while files are read, and compares the colour seen there. Loading ends some frames
 * after a URL is set, so the order of setting, waiting and destroying matters.
 */
#include "shell/resources/dynamic_asset.h"

#include "shell/resources/image_load_setting.h"
#include "shell/screen/native2d_layer_scaler.h"
#include "streaming_test.h"

namespace quillomar {
namespace {

using DynamicAssetTest = StreamingTest;

TEST_F(DynamicAssetTest, AnImageShowsTheFramesOfASheetAndIsClearWithoutOne) {
  const Ref<Image> image = AddImage(canvas, "Flag", "");
  // An image without a picture would show up as a magenta block, so seeing nothing proves that it
  // was made clear.
  image->color = Color::Hex(0xff00ff);
  const auto flag = image->object()->Add<DynamicAsset>("flag.xml", "flag_top");
  flag->autoLoad = true;
  Frames(1);
  EXPECT_THAT(Middle(), LooksLike(kNothing));
  Frames(4);
  EXPECT_THAT(Middle(), LooksLike(kRed));
  // The sheet is loaded by now, so a new frame name, like the empty URL below, shows without
  // waiting for a frame.
  flag->SetFrameName("bottom");
  EXPECT_THAT(Middle(), LooksLike(kBlue));
  flag->SetUrl("");
  EXPECT_THAT(Middle(), LooksLike(kNothing));
}

TEST_F(DynamicAssetTest, TheLastUrlWinsAndIsHandedBackAtTheEnd) {
  const auto shown = AddSprite({}, "Shown", "")->object()->Add<DynamicAsset>();
  shown->autoDisposeAsset = true;
  shown->SetUrl("flag.xml");
  // Set before any frame has passed, so the request for the sheet is overtaken while it is still
  // open.
  shown->SetUrl("red.png");
  Frames(5);
  EXPECT_THAT(Middle(), LooksLike(kRed));

  // Keeps the texture object alive, so that its destroyed state can still be read after its owner
  // is gone.
  const TexturePtr picture = shown->asset()->texture;
  shown->SetUrl("blue.png");  // It arrives when nobody is left to show it.
  DestroyNow(shown->object());
  Frames(3);
  EXPECT_TRUE(picture->destroyed());
  EXPECT_FALSE(ResManager::Instance()->GetAsset("red.png", ResManager::AssetPath::StreamingAssets));
}

TEST_F(DynamicAssetTest, InitLoadsEachUrlOnceAndThenShowsThemAll) {
  std::vector<Ref<DynamicAsset>> all;
  // Four entries hold two distinct URLs, since one is empty and one repeats. Progress therefore
  // goes 1/2, then 2/2.
  for (const char* url : {"red.png", "", "red.png", "blue.png"}) {
    all.push_back(AddSprite({}, "Shown", "")->object()->Add<DynamicAsset>(url));
  }
  std::vector<float> progress;
  bool done = false;
  DynamicAsset::Init(
      all, [&] { done = true; }, [&](float share) { progress.push_back(share); });
  PlayUntil([&] { return done; });
  EXPECT_THAT(progress, testing::ElementsAre(0.5f, 1));
  EXPECT_EQ(all[0]->asset(), all[2]->asset());
  // The sprites lie on one another, and the blue one, added last, is what shows.
  EXPECT_THAT(Middle(), LooksLike(kBlue));
}

TEST_F(DynamicAssetTest, ACharacterWithOneMaterialIsFittedWithItsStreamingPicture) {
  Write("Resources/Farm/pony.png", Png(kBlue));
  // The embedded picture is red and bears the name of the blue file, whose folder matches the
  // scene name. Seeing blue means that the file took its place.
  const TexturePtr sketch = Texture::FromFileBytes(Png(kRed), "pony");
  Ref<ImageLoadSetting> setting;
  scene::Register("Farm", [&] {
    AddStage();
    const Ref<Object> layer = Object::Create("Layer")->Add<Native2DLayerScaler>()->object();
    for (const char* name : {"Pony", "Patchwork"}) {
      const auto slot = AddGroup(layer, name)
                            ->Add<Skeleton>()
                            ->object()
                            ->Add<Slot>(std::vector{Sprite::Whole(sketch)});
      slot->material = Material::Create(Shader::Sprite);
      slot->material->SetTexture("_MainTex", sketch);
    }
    // A second slot without that material leaves Patchwork without one common material, so it is
    // logged and not fitted. It is searched even though it is inactive.
    AddGroup(layer->child(1), "Patch")->Add<Slot>();
    layer->child(1)->SetActive(false);
    setting = Object::Create("Setting")->Add<ImageLoadSetting>();
    setting->autoLoad = setting->searchArmature = setting->startSet = true;
  });
  scene::Load("Farm");
  Frames(5);
  EXPECT_THAT(Middle(), LooksLike(kBlue));
  EXPECT_EQ(CountLogged("动画: Patchwork 的material"), 1);

  const auto fitted = scene::Find("Pony")->Get<DynamicAsset>();
  fitted->restoreOnDisable = true;
  // Disabling puts back whatever `prevTex` holds, here the red sketch, without waiting for a
  // frame.
  fitted->prevTex = sketch;
  fitted->SetEnabled(false);
  EXPECT_THAT(Middle(), LooksLike(kRed));
}

}  // namespace
}  // namespace quillomar
