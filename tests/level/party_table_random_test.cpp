/*
 * Touches the party table at random until the level ends, once for each cake, and expects one
 * completed level to be counted. The kitchen is played normally first, and the cake number serves
 * as the seed.
 */
#include <random>

#include "level/party_table_test.h"
#include "shell/loading/loading.h"

namespace quillomar::Level1 {
namespace {

class RandomTouchTest : public PartyTableTest, public testing::WithParamInterface<int> {};

TEST_P(RandomTouchTest, AChildWhoTouchesEverythingStillFinishesTheCake) {
  BakeLayers(GetParam());
  std::mt19937 dice(GetParam());
  const auto roll = [&](int end) { return static_cast<int>(dice() % end); };
  // Below the top buttons, which would end the level another way.
  const auto anywhere = [&] { return Vec2{roll(640), roll(825)}; };
  // Of ten kinds, 0 taps the Next button and 1 to 6 tap a random point. Kinds 7, 8 and 9 add one,
  // two or three strokes.
  const auto touch = [&] {
    const int kind = roll(10);
    Press(kind == 0 ? At(ui()->btnNext) : anywhere());
    for (int strokes = kind - 6; strokes > 0; --strokes) {
      const Vec2 to = anywhere();
      SlideTo(to, 1 + roll(25));
      Frames(roll(30));
    }
    Release();
  };

  // The limit keeps a stuck level from running for ever; the count below then fails.
  for (int touches = 0; touches < 30'000 && !Loading::current; ++touches) touch();
  EXPECT_EQ(view->GetPlayLvTimes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cakes, RandomTouchTest, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace quillomar::Level1
