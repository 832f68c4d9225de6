/*
 * Plays a level with a cake that has wings and one that has none, and checks after which of its
 * stages the Next button brings an advertisement.
 */
#include "autoplay/kitchen.h"
#include "autoplay/party_table.h"
#include "level/level_test.h"

namespace quillomar::Level1 {
namespace {

using namespace autoplay;

class AdMomentsTest : public LevelTest, public testing::WithParamInterface<int> {
 protected:
  AdMomentsTest() : LevelTest(true) {}

  bool NextBringsAnAd() {
    TapNext(player);
    Play(2);
    return static_cast<bool>(scene::Find("/StandInAd/Card/CloseBtn"));
  }
};

TEST_P(AdMomentsTest, AnAdFollowsTheBakingTheWingsAndTheEating) {
  const int cake = GetParam();
  Open("horse_" + std::to_string(cake));
  PlayKitchen(player);
  EXPECT_TRUE(NextBringsAnAd());
  StackLayers(player);
  Decorate(player, cake);
  // The stage before this one ends in an ad only if the view is not _isFat, so the expectation is
  // read from the view instead of from the cake number.
  EXPECT_EQ(NextBringsAnAd(), !view->_isFat);
  EatCake(player);
  EXPECT_TRUE(NextBringsAnAd());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWings, AdMomentsTest, testing::Values(1, 4));

}  // namespace
}  // namespace quillomar::Level1
