/*
 * Plays tweens frame by frame, at 60 frames a second, and checks both the values they write and
 * the frame in which they end. Single tweens come first, then chains awaited in a routine,
 * sequences, and the easing functions themselves. A tween belongs to a target, and stopping or
 * destroying that target is what ends it early.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

class TweenTest : public EngineTest {
 protected:
  float x() const { return egg->position().x; }
  Callback Counter() {
    return [this] { ++count; };
  }

  Ref<Object> egg = Object::Create("Egg");
  // Routines and sequences run on this separate object, so stopping the egg's tweens doesn't end
  // them.
  Ref<Component> cook = Object::Create("Cook")->Add<Component>();
  int count = 0;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndLeavesOtherAxesAlone) {
  tween::MoveX(egg, 5, 1).Delayed(0.5f).OnComplete(Counter());
  Play(0.25f);
  egg->SetPosition({1, 0, 0});
  egg->SetActive(false);
  Play(0.5f);
  // The start was read as x 1 when the delay ended, so this x of 0 is overwritten: halfway, easing
  // out gives 1 + 4 * 0.75 = 4. The y of 7 stays, and being inactive doesn't pause the tween.
  egg->SetPosition({0, 7, 0});
  Play(0.25f);
  EXPECT_THAT(egg->position(), Near(Vec3(4, 7, 0)));
  EXPECT_EQ(PlayUntil([&] { return count == 1; }), 30);
  EXPECT_EQ(x(), 5);
}

TEST_F(TweenTest, TheNewestWritesLast) {
  tween::MoveX(egg, 10, 2).Eased(Ease::Linear);
  tween::MoveX(egg, -1, 1);
  Play(1);
  // The older tween would put x at 5 here. Once the newer one has ended, the older one carries on
  // to 10.
  EXPECT_EQ(x(), -1);
  Play(1);
  EXPECT_EQ(x(), 10);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  const struct {
    Loop loop;
    int count;
    float inSecondLeg, atEnd;
  } cases[] = {{Loop::Restart, 2, 1, 4}, {Loop::Yoyo, 2, 3, 0}, {Loop::Yoyo, 3, 3, 4}};
  for (const auto& c : cases) {
    egg->SetPosition({0, 0, 0});
    const Tween tween = tween::MoveX(egg, 4, 1).Eased(Ease::Linear).Loops(c.count, c.loop);
    Play(1.25f);
    EXPECT_NEAR(x(), c.inSecondLeg, 1e-4);
    // 75 frames have passed, so two legs leave 45 and three leave 105.
    EXPECT_EQ(PlayUntil([&] { return !tween.isActive(); }), c.count * 60 - 75);
    EXPECT_EQ(x(), c.atEnd);
  }
}

TEST_F(TweenTest, RotatesTheShortWayUnlessToldOtherwise) {
  // A turn to -270 is 90 the short way, so halfway is 45; the full way passes -135, which reads as
  // 225.
  for (const auto& [turn, halfway] :
       {std::pair{tween::Turn::Shortest, 45.f}, {tween::Turn::Full, 360 - 135.f}}) {
    egg->SetEulerAngles({0, 0, 0});
    tween::Rotate(egg, {0, 0, -270}, 1, turn).Eased(Ease::Linear);
    Play(0.5f);
    EXPECT_NEAR(egg->eulerAngles().z, halfway, 1e-3);
    Play(0.5f);
    EXPECT_NEAR(egg->eulerAngles().z, 90, 1e-3);
  }
}

Routine ThreeMoves(Ref<Object> object, Callback done) {
  for (int move = 0; move < 3; ++move) co_await tween::MoveX(object, 1, 0.5f).Relative();
  done();
}

TEST_F(TweenTest, AnAwaitedChainLosesNoFrames) {
  cook->StartRoutine(ThreeMoves(egg, Counter()));
  // Three moves of 30 frames each; a frame lost at any handover would show up as more than 90.
  EXPECT_EQ(PlayUntil([&] { return count == 1; }), 90);
  EXPECT_EQ(x(), 3);
}

TEST_F(TweenTest, StoppingGoesByTargetCancelsTheCompletionAndFreesTheRoutine) {
  const Ref<Component> part = egg->Add<Component>();
  const Tween other(part, 5, nullptr);
  tween::Scale(egg, 2, 0.2f).OnComplete([] { ADD_FAILURE(); });
  cook->StartRoutine(ThreeMoves(egg, Counter()));
  tween::Stop(egg);
  // Stopping cancels the first move and lets the routine go on: one frame to resume, then two
  // moves of 30.
  EXPECT_EQ(PlayUntil([&] { return count == 1; }), 61);
  EXPECT_TRUE(other.isActive());
  DestroyNow(egg);
  EXPECT_FALSE(other.isActive());
}

TEST_F(TweenTest, ALoopingSequenceStartsEachRoundFromTheBeginning) {
  Sequence(cook)
      .AppendWait(0.5f)
      .Append(tween::MoveX(egg, 2, 0.5f))
      .Append(tween::Scale(egg, 3, 0.25f).OnComplete(Counter()))
      .Append(tween::MoveX(egg, 5, 0.5f))
      .Loops(kForever);
  // The appended tweens now belong to the sequence on the cook, so this must not stop them.
  tween::Stop(egg);
  Play(1.5f);
  EXPECT_NEAR(x(), 2 + 3 * 0.75f, 1e-3);
  EXPECT_EQ(egg->localScale, Vec3(3));
  // A round lasts 1.75 seconds, so this is 0.25 into the second one, during its wait. Position and
  // scale must already be back at their first values.
  Play(0.5f);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(egg->localScale, Vec3(1));
  EXPECT_EQ(count, 1);
}

TEST_F(TweenTest, JumpsAndShakesLandExactly) {
  tween::Jump(egg, {4, 0, 0}, 1, 2, 1);
  Play(0.25f);
  // A quarter of the way through two hops is the top of the first one: x has gone 1 of 4 and the
  // height is the full 1.
  EXPECT_THAT(egg->position(), Near(Vec3(1, 1, 0)));
  tween::Finish(egg);
  tween::Shake(egg, 0.5f, {1, 1}, 20, 40);
  Frames(3);
  EXPECT_NEAR(glm::distance(egg->position(), Vec3(4, 0, 0)), 1, 1e-3);
  Play(0.5f);
  EXPECT_EQ(egg->position(), Vec3(4, 0, 0));
}

TEST(EaseTest, NoEasingOrCurveJumps) {
  const Curve curve{{{0, 0}, {0.2f, 0.6f}, {1, 1}}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 0.6f);
  // The range runs slightly past both ends to include the clamped parts. A change of 0.015 per
  // step of 0.002 allows steep slopes but no jump.
  for (float t = -0.01f; t < 1.01f; t += 0.002f) {
    EXPECT_NEAR(curve.Evaluate(t), curve.Evaluate(t + 0.002f), 0.015f) << t;
    for (int n = 0; n <= static_cast<int>(Ease::InOutBack); ++n) {
      const auto ease = static_cast<Ease>(n);
      EXPECT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.002f), 0.015f) << n << " at " << t;
    }
  }
}

}  // namespace
}  // namespace quillomar
