/*
 * Shows and removes screen blockers and tests by raycast whether input is caught. The list of
 * blockers and what is on the screen can differ, so both are checked.
 */
#include "shell/block_layer.h"

#include "engine/ui/pointer.h"
#include "support/game_test.h"

namespace quillomar {
namespace {

class BlockLayerTest : public GameTest {
 protected:
  BlockLayerTest() {
    scene::Register("Empty", [] {});
    scene::Load("Empty");
  }

  // The scene is empty, so a hit near this corner can only be a blocker.
  static bool blocked() { return static_cast<bool>(ui::Raycast({5, 955})); }
};

TEST_F(BlockLayerTest, TheNewestGoesFirstAndADelayKeepsItOnScreen) {
  BlockLayer::Remove();
  BlockLayer::Show("BlockLayer2");
  const auto first = BlockLayer::blocks.back();
  BlockLayer::Show("BlockLayer2");
  BlockLayer::Remove();
  EXPECT_THAT(BlockLayer::blocks, testing::ElementsAre(first));

  BlockLayer::Remove(0.5f);
  EXPECT_TRUE(BlockLayer::blocks.empty());
  // The list is emptied at once; the blocker itself stays for 0.5 seconds, or 30 frames.
  EXPECT_EQ(PlayUntil([] { return !blocked(); }), 30);
}

TEST_F(BlockLayerTest, BlockersThatAreGoneDoNotUseUpARemove) {
  BlockLayer::Show("BlockLayer2");
  scene::Load("Empty");
  EXPECT_FALSE(blocked());

  BlockLayer::Show("BlockLayer2");
  BlockLayer::Show("BlockLayer2");
  // The newest entry is dead now, so Remove has to pass over it and take the living one below.
  DestroyNow(BlockLayer::blocks.back()->object());
  BlockLayer::Remove();
  EXPECT_FALSE(blocked());
}

TEST_F(BlockLayerTest, AMissingTemplateIsNamedAndBlocksNothing) {
  BlockLayer::Show("BlockLayer9");
  EXPECT_EQ(TakeError("BlockLayer9"), 1);
  EXPECT_FALSE(blocked());
}

}  // namespace
}  // namespace quillomar
