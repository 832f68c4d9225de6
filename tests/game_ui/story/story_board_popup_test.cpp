/*
 * Opens the story board popup and checks the ways it can close: when its time is up, by its
 * button, or by a call while it is still growing. Each way must end with the popup destroyed and
 * its voice silent.
 */
#include "game_ui/story/story_board_popup.h"

#include "game_ui/story/story_test.h"

namespace quillomar {
namespace {

class StoryBoardPopupTest : public StoryTest {
 protected:
  void Open(const std::string& picture, const std::string& words) {
    LoadOnBackdrop([] {});
    popup = StoryBoardPopup::ShowStoyBoard(picture, words, "Vo/4", 1.5f);
    // The voice starts once the popup is in, so the tests that use Open begin with a popup that is
    // fully at work.
    PlayUntil([] { return IsPlaying("Vo/4"); }, 3);
  }

  Ref<StoryBoardPopup> popup;
};

TEST_F(StoryBoardPopupTest, ShowsItsPicturesAndClosesWhenTheTimeIsUp) {
  Open("comm/openBook.png", "rainbow/1/rainbow_1.png");
  const Vec2 shown = popup->bg->object()->size();
  const Vec2 pixels = popup->bg->texture->size();
  EXPECT_NEAR(shown.x / shown.y, pixels.x / pixels.y, 1e-3);
  EXPECT_TRUE(popup->txtInfo->texture);
  // The 1.5 seconds given to the popup are 90 frames, counted from the start of the voice.
  EXPECT_NEAR(PlayUntil([&] { return popup->isClosing(); }), 90, 1);
  EXPECT_FALSE(IsPlaying("Vo/4"));
  PlayUntil([&] { return !popup; }, 3);
}

TEST_F(StoryBoardPopupTest, WithoutItsPictureItStaysEmptyAndClosesByHand) {
  Open("missing.png", "");
  EXPECT_GT(TakeError("missing.png"), 0);
  EXPECT_FALSE(popup->bg->enabled());
  TapOn("Container/Close");
  EXPECT_FALSE(IsPlaying("Vo/4"));
  PlayUntil([&] { return !popup; }, 3);
}

TEST_F(StoryBoardPopupTest, ClosedOnItsWayInItPlaysNoSound) {
  LoadOnBackdrop([] {});
  popup = StoryBoardPopup::ShowStoyBoard("comm/openBook.png", "", "Vo/4", 5);
  // Open would wait for the voice, so this test opens the popup itself and stops at the first sign
  // of growth.
  PlayUntil([] { return scene::Find("StoryBoardPopup/Container")->localScale.x > 0; }, 3);
  popup->Close();
  PlayUntil([&] { return !popup; }, 3);
  EXPECT_EQ(Heard("Vo/4"), 0);
}

}  // namespace
}  // namespace quillomar
