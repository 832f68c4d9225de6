/*
 * Plays whole dialogues from small CSV scripts, with two characters, a gift to tap and a skip
 * button in the scene. Begin builds all of this around the caption box and starts the story; the
 * tests then move it on through the next button, the gift or the skip button. Faulty scripts are
 * checked by the errors they log and by the story still reaching its end. Row numbers in those
 * errors count the header as row 1, so the first line of dialogue is row 2.
 */
#include "game_ui/story/caption_test.h"
#include "game_ui/story/dialogue/level_start_story.h"

namespace quillomar {
namespace {

class DialogueTest : public CaptionTest {
 protected:
  /// The unicorn, an armature, can "wave" and the cupcake, a skeleton, can "hop". Both can "rest".
  void Begin(const std::string& rows) {
    LoadWithBox([&] {
      story = Object::Create("Story")->Add<StoryPage1::LevelStartStory>();
      story->bottomText = box;
      story->dialogueCsv = {"intro.csv", "side,role,delay,voice,text,clip,end,tap,sounds\n" + rows};
      story->OnStoryEnd.Bind([this] { ++ends; });
      unicorn = AddCharacter<Armature>("Unicorn", "story/head_unicorn", "wave");
      cupcake = AddCharacter<Skeleton>("Cupcake", "ui/progress_cake", "hop");

      gift = AddSprite({}, "Gift", "ui/gift", {1.8f, 0, 0})->object();
      gift->Add<CircleCollider>(0.7f);
      gift->Add<SpriteTouch>()->layerMask = 1;
      AddButton(canvas, "SkipBtn", "ui/button_map", {240, 400}, [this] { story->SkipAll(); });
    });
    // Begin may run several times in one test, so the count starts again with each story.
    ends = 0;
    story->StartStory();
  }

  // Waits for the story to show the gift, since the gift is hidden until a step asks for it, and
  // expects the pointing hand to appear with it.
  void TapGift() {
    PlayUntil([this] { return gift->activeSelf(); }, 10);
    EXPECT_TRUE(ui->handClickTip->activeSelf());
    Tap(At(gift));
  }

  Ref<LevelStoryBase> story;
  Ref<Skeleton> unicorn, cupcake;
  Ref<Object> gift;
  int ends = 0;

 private:
  // Both kinds are handled through Ref<Skeleton>, so the tests can ask either one for its clip in
  // the same way.
  template <class Kind>
  Ref<Skeleton> AddCharacter(std::string name, const std::string& picture, std::string clip) {
    const Ref<Object> body = AddGroup(story->object(), std::move(name));
    // A size other than one shows that a character comes back at its own scale: the tests expect 2
    // while it is on stage and 0 while it is away.
    body->localScale = {2, 2, 2};
    const Ref<Object> bone = AddSprite(body, "Bone", picture)->object();
    const Track bob{bone, Channel::Y, {{0, 0}, {0.5f, 0.3f}, {1, 0}}};
    const Ref<Skeleton> player = body->Add<Kind>();
    player->clips = {{"rest", 1, true, {bob}}, {std::move(clip), 1, false, {bob}}};
    return player;
  }
};

TEST_F(DialogueTest, PlaysToItsEndByPointer) {
  Begin(
      "Right,story/head_unicorn,1.5,Vo/4,Which <b>cake</b>?,wave,rest,,\"0,UI/shiny;+1,Vo/coin\"\n"
      "Left,story/head_bear,,Vo/5,Open the gift!,hop,rest,Gift,\n"
      ",,,Vo/11,Your cake is ready!,,,,\n");
  std::vector<std::string> played;
  story->OnPlayAnimationCallBack.Bind(
      [&](Ref<Object> who, std::string clip) { played.push_back(who->name + " " + clip); });
  EXPECT_FALSE(gift->activeSelf());

  // The voice is due 2.1 seconds in, or 126 frames, which includes the row's own delay of 1.5
  // seconds. Both extra sounds of the row must have started by then.
  EXPECT_NEAR(PlayUntil([&] { return Heard("Vo/4") == 1; }), (0.2f + 1.9f) * 60, 2);
  EXPECT_EQ(Heard("UI/shiny") + Heard("Vo/coin"), 2);
  EXPECT_EQ(cupcake->object()->localScale, Vec3(0));
  PlayUntil([&] { return NextIsOffered(); });
  EXPECT_EQ(caption(), "Which <b>cake</b>?");
  EXPECT_EQ(box->headIcon->sprite->name, "head_unicorn");
  EXPECT_EQ(unicorn->clipName(), "rest");
  EXPECT_TRUE(unicorn->isPlaying());
  TapNext();

  Play(3.3f);
  EXPECT_EQ(unicorn->object()->localScale, Vec3(0));
  EXPECT_EQ(cupcake->object()->localScale, Vec3(2));
  EXPECT_EQ(cupcake->clipName(), "rest");
  // Both characters finish in "rest", but the armature goes on playing it while the skeleton
  // stands still.
  EXPECT_FALSE(cupcake->isPlaying());
  EXPECT_EQ(caption(), "");
  // A row that names an object to tap offers that object in place of the next button.
  EXPECT_FALSE(NextIsOffered());
  TapGift();
  EXPECT_EQ(Heard("UI/button"), 1);
  EXPECT_FALSE(ui->handClickTip->activeSelf());

  Play(1);
  EXPECT_EQ(cupcake->object()->localScale, Vec3(0));
  EXPECT_EQ(ends, 0);
  TapNext();
  EXPECT_EQ(ends, 1);
  // The callback reports the clips of the clip column; "rest", from the end column, is not passed
  // on.
  EXPECT_THAT(played, testing::ElementsAre("Unicorn wave", "Cupcake hop"));
  // A Ref tests false once its object is destroyed, so the story has removed itself by now, and
  // the skip button with it.
  EXPECT_FALSE(story);
  EXPECT_FALSE(scene::Find("SkipBtn"));
}

TEST_F(DialogueTest, SkippingAllStopsTheVoiceAndLeavesNothingBehind) {
  Begin(",,,Vo/4,One,wave,,,\n,,,Vo/5,Two,,,,\n");
  Play(1);
  ASSERT_TRUE(IsPlaying("Vo/4"));
  TapOn("SkipBtn");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(IsPlaying("Vo/4"));
  // Gives the second row ample time to start, in case a step was still waiting when the story was
  // skipped.
  Play(4);
  EXPECT_EQ(caption(), "");
  EXPECT_FALSE(NextIsOffered());
  EXPECT_EQ(Heard("Vo/5"), 0);
}

TEST_F(DialogueTest, WhateverIsMissingThereIsAWayForward) {
  Begin(
      ",no/head,,Vo/none,No voice,,,,\n"
      ",,,,,wave,,,\n"
      ",,,Vo/5,,,,,\n"
      ",,,Vo/5,No object,hop,,Ghost,\n"
      ",,,Vo/4,No such clip,dance,,Gift,\n"
      ",,,Vo/5,The same object,wave,,Gift,\n");
  // All three errors are logged by the time Begin returns, before any row has been tapped through.
  EXPECT_EQ(TakeError("no/head"), 1);
  EXPECT_EQ(TakeError("缺少交互对象: Ghost (intro.csv, row 5)"), 1);
  EXPECT_EQ(TakeError("已经创建好"), 1);
  // For an unknown name the story makes a touchable object of its own under that name, yet the
  // step is left through the next button.
  EXPECT_TRUE(story->object()->Find("Ghost")->Get<SpriteTouch>());

  // Four steps lead on by the button: no voice, no text, no caption, and the absent Ghost. The two
  // rows with the gift follow.
  for (int step = 0; step < 4; ++step) TapNext();
  EXPECT_FALSE(box->headIcon->enabled());
  TapGift();
  EXPECT_FALSE(IsPlaying("Vo/4"));
  TapGift();
  EXPECT_EQ(ends, 1);
}

TEST_F(DialogueTest, ATapBeforeTheVoiceDropsThatLineAndKeepsTheNextButton) {
  Begin(",,3,Vo/4,Late,wave,,Gift,\n,,,Vo/5,Two,,,,\n");
  TapGift();
  // Longer than the dropped row's delay of three seconds, so a voice still waiting for its turn
  // would be heard.
  Play(8);
  EXPECT_EQ(Heard("Vo/4"), 0);
  EXPECT_EQ(caption(), "Two");
  TapNext();
  EXPECT_EQ(ends, 1);
}

TEST_F(DialogueTest, ASlowCharacterDoesNotOfferTheTapObjectOnceItsStepIsOver) {
  Begin(",,,,,rest,,Gift,\n,,,Vo/5,Two,,,,\n");
  // At half speed the one-second clip needs two seconds, so its end can come after the tap has
  // moved the story on. That late end must not bring back the gift or the hand.
  unicorn->timeScale = 0.5f;
  TapGift();
  PlayUntil([&] { return !unicorn->isPlaying(); }, 2);
  EXPECT_FALSE(gift->activeSelf() || ui->handClickTip->activeSelf());
}

TEST_F(DialogueTest, ABadSideTakesTheDefaultAndShiftsNoOther) {
  Begin("Up,,,Vo/5,One,,,,\nLeft,,,Vo/5,Two,,,,\n");
  EXPECT_EQ(TakeError("无效的方向名字! Up (intro.csv, row 2)"), 1);
  // The unknown side falls back to the unmirrored picture, as for the right. The second row must
  // still be read as left, which holds only if the bad entry keeps its place in the list.
  for (const float mirror : {1.f, -1.f}) {
    Play(1);
    EXPECT_EQ(box->bgImage->object()->localScale.x, mirror);
    TapNext();
  }
}

TEST_F(DialogueTest, ABadScriptIsRefusedWholeAndTheStoryEnds) {
  // In turn: too few columns, a decimal comma, a delay that is not a number, a sound without a
  // time, and a time that is a word. The good row before them must not be played either.
  for (const char* row : {",,,Vo/5,Short", ",,\"1,5\",,,,,,", ",,nan,,,,,,", ",,,,,,,,UI/shiny",
                          ",,,,,,,,\"soon,UI/shiny\""}) {
    Begin(std::string(",,,Vo/4,Fine,,,,\n") + row);
    EXPECT_EQ(TakeError("intro.csv, row 3"), 1) << row;
    Play(0.3f);
    EXPECT_EQ(ends, 1);
  }
  EXPECT_THAT(SoundTimeLinePlayer::Instance()->ReadVoiceData("", "empty.csv"), testing::IsEmpty());
  EXPECT_EQ(TakeError("empty.csv"), 1);
}

}  // namespace
}  // namespace quillomar
