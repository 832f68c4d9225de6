/*
 * Checks an emitter by its particle count, by the frame in which it falls silent and by the
 * colours that reach the screen. Tests change the style through the fixture's reference to the
 * live emitter, then play it.
 */
#include "engine/animation/emitter.h"

#include "engine/core/random.h"
#include "engine/render/render_test.h"

namespace quillomar {
namespace {

class EmitterTest : public RenderTest {
 protected:
  Ref<Emitter> emitter = Object::Create("Stars")->Add<Emitter>(
      ParticleStyle{.sprites = {Sprite::Whole(Plain(kWhite))}, .colors = {kRed}});
  ParticleStyle& style = emitter->style;
};

TEST_F(EmitterTest, ARoundIsItsBurstAndItsRateAndThenDiesAway) {
  style.burst = 5;
  style.rate = 20;
  style.life = {2, 2};
  emitter->Play();
  // One second of emission gives 5 + 20 = 25 particles, and the last of them lives two seconds
  // more, hence about 120 frames.
  EXPECT_EQ(PlayUntil([&] { return !emitter->isEmitting(); }), 60);
  EXPECT_EQ(emitter->particleCount(), 25);
  EXPECT_NEAR(PlayUntil([&] { return !emitter->isPlaying(); }), 120, 1);
}

TEST_F(EmitterTest, ALoopGoesOnUntilStoppedAndVanishesWithItsObject) {
  style.burst = 1;
  style.loops = true;
  style.life = {9, 9};
  emitter->Play();
  Play(2.5f);
  emitter->Stop();
  Play(2);
  // Bursts came at 0, 1 and 2 seconds. A life of nine seconds keeps all three alive after the
  // stop.
  EXPECT_EQ(emitter->particleCount(), 3);

  emitter->playOnEnable = true;
  emitter->object()->SetActive(false);
  EXPECT_FALSE(emitter->isPlaying());
  const Ref<Object> copy = emitter->object()->Copy();
  copy->SetActive(true);
  Frames(1);
  // The copy starts afresh with one burst and inherits no particles.
  EXPECT_EQ(copy->Get<Emitter>()->particleCount(), 1);
}

TEST_F(EmitterTest, ParticlesFlyThroughTheWorldWhateverTheObjectDoes) {
  style.burst = 1;
  style.direction = {90, 90};
  style.speed = {2, 2};
  emitter->Play();
  emitter->object()->SetPosition({1, 0, 0});
  emitter->object()->localScale = Vec3(0.01f);
  Frames(1);
  emitter->object()->SetPosition({-2, 0, 0});
  Frames(30);
  // The particle left from x = 1 and keeps that column and its size, though its object has since
  // shrunk and moved away.
  EXPECT_THAT(Seen(1.14f, 1.14f), Looks(kRed));
  EXPECT_THAT(Seen(1.17f, 1.14f), Looks(kBlack));
  Frames(18);
  EXPECT_THAT(Seen(1, 1.6f), Looks(Color{0.5f, 0, 0, 1}));
}

TEST_F(EmitterTest, ASeedReplaysThePictureAndTheStyleLeavesTheGamesChanceAlone) {
  const auto play = [&](int burst) {
    random::Seed(7);
    style.burst = burst;
    emitter->Clear();
    emitter->Play();
    Frames(30);
    return std::pair(graphics::ReadScreen().rgba, random::Int(0, 1'000'000));
  };
  const auto first = play(10), again = play(10), more = play(20);
  // Clear() removes the earlier run's particles, which would otherwise show in the picture.
  EXPECT_TRUE(first == again);
  EXPECT_TRUE(first.first != more.first);
  // Twice the particles leave the shared generator in the same state, so the burst size cannot
  // change later random choices.
  EXPECT_EQ(first.second, more.second);
}

}  // namespace
}  // namespace quillomar
