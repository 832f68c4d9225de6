/*
 * Checks a talk panel on which a left and a right speaker take turns with picture bubbles. The
 * constructor builds the panel and wires its parts; the tests show a line, let the movements
 * finish and then read places, scales and sounds. Pictures arrive some time after the call, so a
 * line can be withdrawn before it is seen or heard.
 */
#include "game_ui/story/chat/talk_ui_controller.h"
#include "game_ui/story/story_test.h"

namespace quillomar {
namespace {

constexpr char kPicture[] = "topper/1/topper_1.png";

class TalkPanelTest : public StoryTest {
 protected:
  TalkPanelTest() {
    LoadOnBackdrop([this] {
      talk = AddStretched(canvas, "Talk")->Add<TalkUIController>();
      const auto add = [this](const std::string& picture, float y) {
        return AddOrnament(talk->object(), picture, picture, {0, y})->object();
      };
      // Goes through the addresses of the two members, so that one loop can create both bubbles
      // and store them in the panel.
      for (Ref<Object>* bubble : {&talk->leftBg, &talk->rightBg}) {
        *bubble = add("ui/bubble_receive", 200);
        AddOrnament(*bubble, "Picture", "");
      }
      talk->leftTxt = add("ui/bar", 0);
      talk->rightTxt = add("ui/bar", 0);
      talk->leftIcon = add("story/head_bear", 100);
      talk->rightIcon = add("story/head_unicorn", 100);
      talk->btnNext = AddButton(talk->object(), "Next", "ui/button_next", {0, -300}, [this] {
                        talk->OnClickNext();
                      })->object();
    });
  }

  static float XOf(Ref<Object> element) { return element->anchoredPosition().x; }

  Ref<TalkUIController> talk;
};

TEST_F(TalkPanelTest, OnlyAChangeOfSpeakerOpensThePanelAfresh) {
  talk->ShowLeft(kPicture, "Vo/4", true);
  Play(1);
  EXPECT_EQ(XOf(talk->rightTxt), 307);
  EXPECT_EQ(XOf(talk->leftIcon), -238);
  EXPECT_TRUE(IsPlaying("Vo/4"));
  talk->StopSound();
  Frames(1);
  EXPECT_FALSE(IsPlaying("Vo/4"));
  // The same speaker again: the bubble is at full size at once and the opening sound is not
  // repeated. The checks follow without any time passing, so a panel that opened afresh would fail
  // them.
  talk->ShowLeft(kPicture, "", true);
  EXPECT_EQ(talk->leftBg->localScale, Vec3(1));
  EXPECT_EQ(Heard("UI/pop_up_open"), 1);

  talk->ShowRight("missing.png", "Vo/5", false);
  Play(1);
  // The absent picture is reported, but the line goes on: the panel opens and the voice is heard.
  EXPECT_EQ(TakeError("missing.png"), 1);
  EXPECT_EQ(Heard("UI/pop_up_open"), 2);
  EXPECT_EQ(Heard("Vo/5"), 1);
  EXPECT_FALSE(talk->leftBg->activeSelf() || talk->rightIcon->activeSelf());
  // The right bubble is mirrored by a negative width, so code that scales it has to keep the sign.
  EXPECT_EQ(talk->rightBg->localScale, Vec3(-1, 1, 1));
  EXPECT_EQ(XOf(talk->leftTxt), -307);

  talk->Hide();
  Play(0.6f);
  EXPECT_EQ(talk->rightBg->localScale, Vec3(0));
  EXPECT_EQ(XOf(talk->leftTxt), -600);
  EXPECT_FALSE(talk->leftTxt->activeSelf());
}

TEST_F(TalkPanelTest, NextAnswersOnceAndMayLeadToTheNextLine) {
  int answers = 0;
  // The handler replaces itself while it runs. The first tap shows a new line, the second counts
  // an answer and the third finds nothing to call. Clearing the handler after the call would lose
  // the new one and leave the count at 0.
  talk->onNext = [&] {
    talk->ShowLeft(kPicture, "", true);
    talk->onNext = [&] { ++answers; };
  };
  for (int line = 0; line < 3; ++line) {
    talk->ShowNextBtn();
    Play(1);
    Tap(At(talk->btnNext));
  }
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(talk->enabled());
}

TEST_F(TalkPanelTest, ALineTakenAwayBeforeItsPictureComesStaysSilent) {
  // Both ways of taking a line away are tried at once after ShowLeft, with no frame in between, so
  // the picture is still on its way.
  for (const auto takeAway : {&TalkUIController::Hide, &TalkUIController::Reset}) {
    talk->ShowLeft(kPicture, "Vo/4", true);
    (*talk.*takeAway)();
    Play(1);
    EXPECT_EQ(talk->leftBg->localScale, Vec3(0));
    EXPECT_EQ(Heard("Vo/4"), 0);
  }
}

}  // namespace
}  // namespace quillomar
