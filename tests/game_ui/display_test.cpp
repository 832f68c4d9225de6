/*
 * Checks the components that show one sprite or child by index, and the skin changer that loads
 * pictures over several frames. An index is a plain value which takes effect in the next frame, so
 * the tests set it, run a frame and then look. Skin loads are routines, and the tests destroy
 * receivers or ask for missing pictures while these are under way.
 */
#include <set>

#include "engine/animation/skeleton.h"
#include "game_ui/display/change_skin.h"
#include "game_ui/display/display_objects.h"
#include "game_ui/display/display_sprite_frames.h"
#include "game_ui/display/list_extensions.h"
#include "scenes/common/props.h"
#include "support/engine_test.h"
#include "tools/painting/scribble_tool.h"

namespace quillomar {
namespace {

using Display = EngineTest;

TEST_F(Display, FramesFollowTheIndexAndClearOutOfRange) {
  const std::vector<SpritePtr> gems = LoadNumbered("eat/gem_", 0, 2);
  const Ref<SpriteRenderer> picture = AddSprite({}, "Gem", "");
  const auto frames = picture->object()->Add<DisplaySpriteFrames>(gems, -1);
  Frames(1);
  EXPECT_EQ(picture->sprite, nullptr);

  const Ref<Object> icon = Object::Create("shiny_gem_2");
  const auto slot = Object::Create("Slot")->Add<Slot>(gems);
  // The icon's trailing 2 counts from one for the frames, which show gems[1], while the slot keeps
  // 2 as its index.
  ChangeSkin::GetInstance().ChangePicWithIcon(icon, frames);
  ChangeSkin::GetInstance().ChangePicWithIcon(icon, slot);
  Frames(1);
  EXPECT_EQ(picture->sprite, gems[1]);
  EXPECT_EQ(slot->displayIndex(), 2);

  frames->displayIndex = 3;
  Frames(1);
  EXPECT_EQ(picture->sprite, nullptr);
  EXPECT_EQ(frames->displayIndex, -1);
  // A name needs an underscore followed by digits up to its end, or reading its number throws.
  for (const char* name : {"gem", "gem_", "gem_2b"}) EXPECT_ANY_THROW(NumberInName(name));
}

TEST_F(Display, ObjectsStartAtTheFirstActiveChildAndThenShowOneOrNone) {
  const Ref<Object> parent = Object::Create("Parent");
  // The active states have to be set before the component is added, as it takes its first index
  // from them.
  for (const bool active : {false, true, true}) Object::Create("Child", parent)->SetActive(active);
  const auto display = parent->Add<DisplayObjects>();
  Frames(1);
  EXPECT_EQ(display->displayIndex, 1);
  for (const int index : {0, 2, -1, 3}) {
    display->displayIndex = index;
    Frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(parent->child(i)->activeSelf(), i == index);
  }
}

TEST_F(Display, ASkinThatCannotBeReadOrComesTooLateChangesNothing) {
  // The routines run on an object of their own, so destroying the sticker does not stop the load
  // meant for it.
  const auto runner = Object::Create("Runner")->Add<Component>();
  const Ref<SpriteRenderer> sticker = AddSprite({}, "Sticker", "");
  const auto load = [&](const char* url) {
    runner->StartRoutine(ChangeSkin::GetInstance().ChangeSpriteRender(url, sticker));
  };
  load("topper/1/topper_1");
  load("topper/1/missing");
  Frames(2);
  EXPECT_THAT(sticker->sprite->size(), Near(Vec2(1.32f, 1.32f)));
  EXPECT_EQ(TakeError("missing"), 1);

  load("topper/1/topper_2");
  DestroyNow(sticker->object());
  Frames(2);
}

TEST_F(Display, PaintersAndPensEndUpWithTheLastSkinThatLoadedThoughOneOfThemHasGone) {
  const Ref<Object> easel = Object::Create("Easel");
  const auto gone = easel->Add<RenderTexturePainter>(),
             painter = easel->Add<RenderTexturePainter>();
  const auto pen = easel->Add<ScribbleTool>();
  pen->StartRoutine(ChangeSkin::GetInstance().ChangeSourceTexs(
      {"topper/1/topper_1", "topper/1/missing"}, {gone, painter}, {pen}));
  DestroyNow(gone);
  Frames(4);
  // Without this check two null textures would pass as equal below.
  ASSERT_NE(pen->sourceTex, nullptr);
  EXPECT_EQ(painter->sourceTexture(), pen->sourceTex);
  EXPECT_EQ(TakeError("missing"), 1);
}

TEST_F(Display, ShuffleReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // A fair shuffle misses one of the six orders in 100 rounds with a chance of about 6 ×
  // (5/6)^100, below one in ten million.
  for (int round = 0; round < 100; ++round) {
    std::vector<int> list{1, 2, 3};
    IListExtensions::Shuffle(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace quillomar
