/*
 * Drives the caption box through simulated time: each test loads the box, shows text directly,
 * through the audio helper or by event, lets time pass and reads the label, position or scale. The
 * waits end just before or after a change is due, so they depend on the box's timings.
 */
#include "game_ui/story/caption_test.h"

#include "engine/core/event_bus.h"

namespace quillomar {
namespace {

TEST_F(CaptionTest, ALongCaptionHasTwoPagesThatSplitNoLetterOrMark) {
  const auto a = [](std::size_t count) { return std::string(count, 'a'); };
  // A page holds 130 characters and the rest goes to the second: 300 letters split into 130 and
  // 170. The é counts once despite its two bytes; the cake symbol counts twice and would be cut at
  // 130, so it moves whole to page two.
  const struct {
    std::string text, first, second;
    // Page one's part of the 30 seconds, with tags counted as characters: the bold line has 125 +
    // 11 = 136, so its first page gets 130/136 of the time.
    float firstShare;
  } cases[] = {
      {a(129) + "é", a(129) + "é", a(129) + "é", 1},
      {a(130) + "b", a(130), "b", 130.f / 131},
      {a(300), a(130), a(170), 130.f / 300},
      {a(129) + "\U0001F370", a(129), "\U0001F370", 130.f / 131},
      {a(125) + "<b>cake</b>", a(125) + "<b>ca</b>", "<b>ke</b>", 130.f / 136},
  };
  LoadWithBox();
  for (const auto& [text, first, second, firstShare] : cases) {
    box->ShowText(text, 30);
    Play(0.2f + 30 * firstShare - 0.03f);
    EXPECT_EQ(caption(), first);
    Play(0.4f + 30 * (1 - firstShare));
    EXPECT_EQ(caption(), second);
  }
}

TEST_F(CaptionTest, TheBoxComesInOnTheSpeakersSideAndGoesByEvent) {
  LoadWithBox();
  for (const bool right : {true, false}) {
    box->ShowText("Hello", 0.5f, right);
    Play(1.1f);
    EXPECT_EQ(box->object()->anchoredPosition().y, 50);
    EXPECT_EQ(box->bgImage->object()->localScale.x, right ? 1 : -1);
    EXPECT_EQ(box->headIcon->object()->anchoredPosition().x, right ? -240 : 240);
  }
  bus::Dispatch(BottomText::EVENT_HIDE_TIMELINE_TEXT_DELAY, 1.f);
  Play(0.9f);
  EXPECT_EQ(caption(), "Hello");
  Play(0.4f);
  EXPECT_EQ(box->object()->anchoredPosition().y, -250);
  EXPECT_EQ(caption(), "");
}

TEST_F(CaptionTest, ANewCaptionCancelsAPendingPageAndAPendingHide) {
  LoadWithBox();
  box->ShowText(std::string(200, 'a'), 1);
  box->HideTextDelay(1);
  box->ShowText("Hello", 0.5f);
  // Long enough for both the page turn and the hide to fall due, so either one left alive would
  // show in the checks below.
  Play(3);
  EXPECT_EQ(caption(), "Hello");
  EXPECT_EQ(box->object()->anchoredPosition().y, 50);
  EXPECT_EQ(box->bgImage->color.a, 1);
}

TEST_F(CaptionTest, ABoxThatIsHiddenAsItRisesStaysDown) {
  LoadWithBox();
  box->ShowText("Hello", 0.5f);
  Frames(2);
  box->HideText();
  Play(1);
  EXPECT_EQ(box->object()->anchoredPosition().y, -250);
}

TEST_F(CaptionTest, WithoutABoxOfItsOwnTheHelperSendsTheCaptionByEvent) {
  LoadWithBox([this] { box->appearAnimation = BottomText::AppearAniamtion::SCALE; });
  AudioHelper::Instance()->bottomText = nullptr;
  AudioHelper::Instance()->PlaySoundEffectWithText("Vo/4", "Which cake?", true, nullptr);
  Play(0.3f + LengthOf("Vo/4") / 2);
  EXPECT_EQ(box->content->localScale, Vec3(1));

  bus::Dispatch(BottomText::EVENT_HIDE_TIMELINE_TEXT);
  Play(0.3f);
  EXPECT_EQ(box->content->localScale, Vec3(0));
  // Unlike the sliding box, which empties its label, the scaling one keeps its words once it is
  // gone.
  EXPECT_EQ(caption(), "Which cake?");
}

TEST_F(CaptionTest, NextCutsALineShortAndItsOldEndLeavesAReplayAlone) {
  LoadWithBox([this] { box->autoShowNext = true; });
  int ends = 0;
  const auto speak = [&] {
    AudioHelper::Instance()->PlaySoundEffectWithText("Vo/4", "Which cake?", true, [&] { ++ends; });
  };
  speak();
  box->ShowNext();
  TapNext();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(IsPlaying("Vo/4"));

  speak();
  // Measured in frames, 60 to the second. An end left over from the first, cut line would raise
  // the count early and stop this wait too soon.
  EXPECT_NEAR(PlayUntil([&] { return ends == 2; }), (0.3f + LengthOf("Vo/4")) * 60, 2);
  PlayUntil([&] { return NextIsOffered(); }, 2);
}

}  // namespace
}  // namespace quillomar
