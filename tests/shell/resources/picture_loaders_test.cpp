/*
 * Checks routines that load a picture by path and put it in place of what a target shows. Replace
 * runs one of them for a frame and returns its answer, and the tests then look at which old
 * textures were destroyed and which were spared.
 */
#include "shell/resources/picture_loaders.h"

#include "engine/io/resources.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

constexpr char kBook[] = "comm/openBook.png";

class PictureLoadersTest : public EngineTest {
 protected:
  template <class Target>
  TexturePtr Replace(Ref<Target> target, const char* url) {
    // The optional tells "no answer yet" from an answer of null: value() throws if the callback
    // did not come within the one frame, while a failed load returns nullptr.
    std::optional<TexturePtr> answer;
    owner->StartRoutine(PictureLoaders::LoadSpriteAndReplace(
        url, target, [&](TexturePtr texture) { answer = texture; }));
    Frames(1);
    return answer.value();
  }

  const Ref<Component> owner = Object::Create("Owner")->Add<Component>();
};

TEST_F(PictureLoadersTest, AWholePictureIsDestroyedWhenReplacedButASheetIsNot) {
  const SpritePtr frame = resources::LoadSprite("ui/star");
  // Half the width makes the sprite a part of its texture, as in a sheet, so the texture must
  // survive the replacement.
  frame->rect.width /= 2;
  const auto renderer = owner->object()->Add<SpriteRenderer>(frame);
  const TexturePtr first = Replace(renderer, kBook);
  EXPECT_FALSE(frame->texture->destroyed());
  EXPECT_EQ(first->name, kBook);
  EXPECT_THAT(renderer->sprite->size(), Near(Vec2(6, 5)));

  // A failed load still clears the sprite and destroys the old picture.
  EXPECT_EQ(Replace(renderer, "lost.png"), nullptr);
  EXPECT_EQ(TakeError("lost.png"), 1);
  EXPECT_TRUE(first->destroyed());
  EXPECT_EQ(renderer->sprite, nullptr);
}

TEST_F(PictureLoadersTest, ImagesTakeThePictureAndAGoneTargetIsHarmless) {
  Replace(owner->object()->Add<Image>(), kBook);
  EXPECT_THAT(owner->object()->size(), Near(Vec2(600, 500)));

  const auto raw = Object::Create("Raw")->Add<RawImage>();
  const TexturePtr first = Replace(raw, kBook);
  const TexturePtr second = Replace(raw, kBook);
  EXPECT_TRUE(first->destroyed() && raw->texture == second);

  // Only the component is destroyed, which empties the handle. The next load has no target but
  // still delivers its texture.
  DestroyNow(raw);
  EXPECT_NE(Replace(raw, kBook), nullptr);
}

}  // namespace
}  // namespace quillomar
