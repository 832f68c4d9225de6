/*
 * Decorates cakes through the bars at the table and checks what ends up on them. Picks add
 * stickers, decorations or wings, Next and Back move along the chain of bars that belongs to a
 * cake, and drags move or discard single things. ThingsOnCake counts by the sprites that show, so
 * it covers all three kinds at once, and Buttons tells whether a bar has had a pick yet. After a
 * pick the tests run a few frames before they count.
 */
#include "level/party_table_test.h"

namespace quillomar::Level1 {
namespace {

using namespace autoplay;
using testing::ElementsAre;

class DecoratingTest : public PartyTableTest {
 protected:
  /// The decorations, stickers and wings that show.
  int ThingsOnCake() const {
    const Ref<Object> root = view->stickerContainer->parent();
    return static_cast<int>(
        std::ranges::count_if(root->GetAllInChildren<SpriteRenderer>(),
                              [](Ref<SpriteRenderer> thing) { return thing->sprite != nullptr; }));
  }

  Ref<Object> Stickers(int group) const { return view->stickerContainer->child(group); }
  std::array<bool, 2> Buttons() const {
    return {view->forwardButton->activeSelf(), ui()->btnNext->activeSelf()};
  }
};

class ChainTest : public DecoratingTest, public testing::WithParamInterface<int> {};

TEST_P(ChainTest, RemoveTakesOffOnlyItsOwnBarAndBackRetracesTheChain) {
  const std::vector<int> chain = BarsOf(GetParam());
  // The chain is entered at its second bar. The first one is reached only at the end of the way
  // back.
  OpenDecorationBar(GetParam(), chain[1]);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    SCOPED_TRACE(chain[i]);
    WaitForBar(player, chain[i]);
    const int before = ThingsOnCake();
    Pick(player, bars::kRemoveIcon);
    EXPECT_THAT(Buttons(), ElementsAre(false, false));

    Pick(player, 10);
    Frames(2);
    // Wings come as a pair, so one pick adds two sprites.
    EXPECT_EQ(ThingsOnCake(), before + (chain[i] == bars::kWings ? 2 : 1));
    EXPECT_THAT(Buttons(), ElementsAre(true, true));

    Pick(player, bars::kRemoveIcon);
    Frames(2);
    EXPECT_EQ(ThingsOnCake(), before);
    // Something is left on each bar, which brings the buttons back for Next and gives the way back
    // a cake that could lose things.
    Pick(player, 1);
    if (i + 1 < chain.size()) TapNext(player);
  }

  for (std::size_t i = chain.size() - 1; i > 0; --i) {
    SCOPED_TRACE(chain[i]);
    Frames(2);
    const int before = ThingsOnCake();
    TapBack(player);
    WaitForBar(player, chain[i - 1]);
    EXPECT_THAT(Buttons(), ElementsAre(false, false));
    EXPECT_EQ(view->forwardButton->localScale, Vec3(0)) << "or it would not pop in next time";
    EXPECT_EQ(ThingsOnCake(), before);
    // Arriving at a bar hides both buttons and a pick shows them again. At i == 1 the way back is
    // over, so none is needed.
    if (i > 1) Pick(player, 2);
  }
  EXPECT_FALSE(view->cake->activeSelf()) << "the frosting stays";
}

INSTANTIATE_TEST_SUITE_P(Cakes, ChainTest, testing::Values(1, 2, 3, 4));

TEST_F(DecoratingTest, AGroupTakesFiftyStickersAndTheNextGroupMore) {
  OpenDecorationBar(4, 19);
  for (int i = 0; i < 51; ++i) Pick(player, 2);
  Play(0.5f);
  ASSERT_EQ(Stickers(0)->childCount(), 50);
  EXPECT_EQ(Heard("UI/Error"), 1);
  // The 50th sticker has index 49, and 49 steps of 0.2 make 9.8. Each one so lies in front of
  // those before it, and the refused 51st moves nothing.
  EXPECT_THAT(Stickers(0)->child(49)->localPosition(), Near(Vec3(0, 0.5f, -9.8f)));

  TapNext(player);
  WaitForBar(player, 20);
  Pick(player, 3);
  Frames(2);
  ASSERT_EQ(Stickers(1)->childCount(), 1);
  EXPECT_EQ(SpriteOf(Stickers(1)->child(0))->sprite->name, "topper_3.png");
}

TEST_F(DecoratingTest, AStickerStaysOnTheCakeAndIsThrownAwayOffIt) {
  OpenDecorationBar(3, bars::kUnicornStickers);
  Pick(player, 1);
  const Ref<Object> sticker = Stickers(0)->child(0);
  const Vec2 onCake = At(view->cake->child(0)), offCake = At(Vec3(0, -4, 0));

  player.Press(sticker);
  player.SlideTo(offCake);
  EXPECT_EQ(SpriteOf(sticker)->color, kGrey);
  EXPECT_TRUE(SpriteOf(sticker)->flipX);
  player.SlideTo(onCake);
  player.Release();
  // A discarded sticker is gone after about 60 frames, as the end of this test shows, so 1.5
  // seconds would reveal one wrongly thrown away.
  Play(1.5f);
  ASSERT_TRUE(sticker);
  EXPECT_EQ(SpriteOf(sticker)->color, kWhite);
  EXPECT_FALSE(SpriteOf(sticker)->flipX);
  EXPECT_EQ(sticker->localScale, Vec3(1));

  player.Drag(sticker, offCake);
  EXPECT_NEAR(PlayUntil([&] { return !sticker; }, 2), 60, 2);
}

TEST_F(DecoratingTest, AHatDroppedOffTheCakeComesBack) {
  OpenDecorationBar(4, bars::kDraggedDecoration);
  // Picks 1 and 2 alternate, so each of the ten replaces the hat before it. If each pick added a
  // tremble of its own, the scale would leave the range of 0.25 around 1.
  for (int i = 0; i < 10; ++i) Pick(player, 1 + i % 2);
  const Ref<Object> hat = scene::Find("Decoration_10");
  player.Press(hat);
  player.SlideTo(At(Vec3(0, -4, 0)));
  for (int frame = 0; frame < 10; ++frame) {
    Frames(1);
    EXPECT_NEAR(hat->localScale.x, 1, 0.25f) << "it trembles no harder for each pick";
  }
  player.Release();
  Play(1.5f);
  EXPECT_THAT(hat->position(), Near(Vec3(0, 0, -5)));
  EXPECT_EQ(SpriteOf(hat)->color, kWhite);
}

TEST_F(DecoratingTest, AClosingBarTakesNoPicks) {
  OpenDecorationBar(3, 16);
  Pick(player, 1);
  // The position is read while the bar stands still, because its icons move once it closes.
  const Vec2 icon = At(IconOf(2));
  TapNext(player);
  for (int i = 0; i < 20; ++i) Tap(icon);
  WaitForBar(player, 17);
  EXPECT_THAT(Buttons(), ElementsAre(false, false));
  EXPECT_EQ(view->stickNum, 2);
  // None of the twenty taps counts: the group being left keeps its one sticker and the next one is
  // still empty.
  EXPECT_EQ(Stickers(1)->childCount(), 1);
  EXPECT_EQ(Stickers(2)->childCount(), 0);
}

}  // namespace
}  // namespace quillomar::Level1
