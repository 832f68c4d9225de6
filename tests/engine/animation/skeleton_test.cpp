/*
 * Plays short clips on a one-bone skeleton and compares the bone's pose, or the pixels, with
 * values worked out from the key frames. At 60 frames a second, a frame count gives the exact
 * place in a clip.
 */
#include "engine/animation/skeleton.h"

#include "engine/render/render_test.h"
#include "engine/ui/image.h"

namespace quillomar {
namespace {

class SkeletonTest : public RenderTest {
 protected:
  SkeletonTest() {
    // "walk" loops and moves the bone from 0 to 6 in a second. "lean" does not loop and holds one
    // pose.
    skeleton->clips = {
        {"walk", 1, true, {{bone, Channel::X, {{0, 0}, {1, 6, Ease::Linear}}}}},
        {"lean", 1, false, {{bone, Channel::Angle, {{0, 20}}}, {bone, Channel::X, {{0, 10}}}}},
    };
  }

  Ref<Skeleton> skeleton = Object::Create("Pony")->Add<Skeleton>();
  Ref<Object> bone = Object::Create("Head", skeleton->object());
};

TEST_F(SkeletonTest, LoopsFromItsStartAndAskingAgainByIndexDoesNotRestart) {
  skeleton->autoPlay = "walk";
  Frames(40);
  skeleton->SetClipIndex(0);
  Frames(50);
  // 90 frames are one and a half rounds, so x is 3. A restart by SetClipIndex would have left 50
  // frames and x at 5.
  EXPECT_NEAR(bone->localPosition().x, 3, 1e-3);
  EXPECT_TRUE(skeleton->isPlaying());
}

TEST_F(SkeletonTest, PlayOnceEndsOnTheLastPoseAndMayChainAnother) {
  skeleton->PlayOnce("walk", [&] {
    // PlayOnce overrides the clip's own looping, and the last pose is already applied when the
    // callback runs.
    EXPECT_EQ(bone->localPosition().x, 6);
    skeleton->PlayOnce("lean");
  });
  EXPECT_EQ(PlayUntil([&] { return skeleton->clipName() == "lean"; }), 60);
  EXPECT_EQ(PlayUntil([&] { return !skeleton->isPlaying(); }), 60);
}

TEST_F(SkeletonTest, ACueComesOnceEachTimeItsClipIsBegun) {
  int calls = 0;
  skeleton->clips[0].cues = {{0.5f, [&] { ++calls; }}};
  for (const int play : {1, 2}) {
    skeleton->Play("walk");
    EXPECT_NEAR(PlayUntil([&] { return calls == play; }), 30, 1);
    // Two more rounds of the loop pass without another cue.
    Play(2);
    EXPECT_EQ(calls, play);
  }
}

TEST_F(SkeletonTest, ACrossFadeTurnsTheShortWayAndDropsTheOldCompletion) {
  // This completion must never run, since the next Play replaces the clip. The two seconds at the
  // end give it time to show up.
  skeleton->PlayOnce("walk", [] { ADD_FAILURE(); });
  bone->SetLocalEulerAngles({0, 0, -10});
  skeleton->Play("lean", 0.5f);
  Frames(15);
  // Halfway through the fade, -10 and 20 meet at 5. Going the long way, from 350 down to 20, would
  // give 185.
  EXPECT_NEAR(bone->localEulerAngles().z, 5, 1e-2);
  EXPECT_NEAR(bone->localPosition().x, 5, 1e-2);
  Play(2);
}

TEST_F(SkeletonTest, DrivesThePicturesOnItsBones) {
  bone->Add<Slot>(std::vector{Sprite::Whole(Plain(kRed)), Sprite::Whole(Plain(kBlue))});
  const Ref<Image> image = Object::Create("Badge", skeleton->object())->Add<Image>();
  skeleton->clips.push_back({"blink",
                             2,
                             false,
                             {{bone, Channel::DisplayIndex, {{0, 0}, {1, 1}, {2, -1}}},
                              {bone, Channel::Alpha, {{0.9f, 1}, {1, 0.5f}}},
                              {image->object(), Channel::Alpha, {{0, 1}, {2, 0}}}}});
  skeleton->Play("blink");
  Frames(50);
  // The alpha track's first key is at 0.9 s, so at 0.83 s the red sprite is still opaque.
  EXPECT_THAT(Seen(), Looks(kRed));
  Frames(10);
  EXPECT_THAT(Seen(), Looks(Color{0, 0, 0.5f, 1}));
  EXPECT_NEAR(image->color.a, 0.5, 1e-3);
  // The clip still has a track for this object and must play on without it.
  DestroyNow(image->object());
  Frames(60);
  // Display index -1 shows no sprite at all.
  EXPECT_THAT(Seen(), Looks(kBlack));
}

TEST_F(SkeletonTest, AnUnknownClipIsAnErrorAndChangesNothing) {
  skeleton->Play("walk");
  skeleton->Play("fly");
  skeleton->SetClipIndex(7);
  // One error is for the name, the other for the index past the end.
  EXPECT_EQ(TakeError("Pony has no clip"), 2);
  EXPECT_EQ(skeleton->clipName(), "walk");
}

}  // namespace
}  // namespace quillomar
