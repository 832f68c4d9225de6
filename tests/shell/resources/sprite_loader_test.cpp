/*
 * Runs SpriteLoader::LoadTexture as a routine on an Image and checks the picture that arrives, the
 * number of callbacks and which textures get destroyed. Load starts the routine with whatever
 * target and callback a test passes, and `count` tallies the callbacks in `calls`. Resource loads
 * finish inside StartRoutine, whereas streaming loads need frames to pass before their results can
 * be checked.
 */
#include "shell/resources/sprite_loader.h"

#include "support/engine_test.h"

namespace quillomar {
namespace {

constexpr auto kResources = SpriteLoader::ResourceType::Resources;
constexpr auto kStreaming = SpriteLoader::ResourceType::StreamingAssets;

class SpriteLoaderTest : public EngineTest {
 protected:
  template <class... Args>
  void Load(Args... args) {
    image->StartRoutine(SpriteLoader::LoadTexture(args...));
  }

  Ref<Image> image = Object::Create("Image")->Add<Image>();
  int calls = 0;
  Callback count = [this] { ++calls; };
};

TEST_F(SpriteLoaderTest, AResourceComesAtOnceWithAHundredPixelsAUnit) {
  const auto renderer = Object::Create("Sprite")->Add<SpriteRenderer>();
  Load(kResources, "ui/star", renderer->object(), count);
  EXPECT_EQ(calls, 1);
  const Vec2 pixels = renderer->sprite->texture->size();
  EXPECT_EQ(renderer->sprite->bounds(), Rect::Around({0, 0}, pixels / 100.f));
  EXPECT_EQ(SpriteLoader::LoadSprite("ui/star")->bounds(), renderer->sprite->bounds());
}

TEST_F(SpriteLoaderTest, OnlyAStreamingPictureDestroysTheOneItReplaces) {
  Load(kResources, "ui/star", image, count);
  const TexturePtr star = image->sprite->texture;
  Load(kResources, "ui/gift", image, count);
  const TexturePtr gift = image->sprite->texture;
  // The callback count stays at 2 until frames run. The gift is destroyed because a streaming
  // picture replaces it; the star, replaced by another resource, lives on.
  Load(kStreaming, "comm/openBook.png", image, count);
  EXPECT_EQ(calls, 2);
  Frames(2);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(star->destroyed());
  EXPECT_TRUE(gift->destroyed());
  EXPECT_EQ(image->sprite->name, "comm/openBook.png");
}

TEST_F(SpriteLoaderTest, AMissingPictureCallsBackExceptForAResourceTexture) {
  const SpritePtr shown = image->sprite = SpriteLoader::LoadSprite("ui/star");
  // Each type gets four loads. Resources expects 3 because the texture callback is the one that
  // stays silent.
  for (const auto& [type, expected] : {std::pair{kResources, 3}, {kStreaming, 4}}) {
    calls = 0;
    Load(type, "nothing", image, count);
    Load(type, "nothing", image->object(), count);
    Load(type, "nothing", [&](SpritePtr sprite) { calls += !sprite; });
    Load(type, "nothing", [&](TexturePtr texture) { calls += !texture; });
    Frames(3);
    EXPECT_EQ(calls, expected);
    // Claiming the errors keeps the fixture's destructor from failing the test.
    EXPECT_GT(TakeError("nothing"), 0);
  }
  EXPECT_EQ(image->sprite, shown);
  EXPECT_FALSE(shown->texture->destroyed());
}

}  // namespace
}  // namespace quillomar
