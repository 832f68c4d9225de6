/*
 * Checks when sources start, stop and resume, counting frames and reading the list of sounds that
 * were begun. Every test runs twice, with a device that opens and with one that does not, so
 * playing time has to advance without a sound card.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/io/resources.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

/// Half a second of silence: 4000 bytes at 8000 a second.
AudioClipPtr HalfSecond() {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes. As a plain C string the header would end at the first of
  // them.
  return AudioClip::FromFileBytes(
      "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\xa0\x0f\0\0"s +
          std::string(4000, '\x80'),
      "hush");
}

/// Runs each test with a sound card that discards what it plays, and with none.
class AudioTest : public EngineTest, public testing::WithParamInterface<const char*> {
 protected:
  AudioTest() {
    // SDL reads the driver's name when audio is opened, so it has to be set first.
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    EXPECT_EQ(audio::OpenDevice(), GetParam() == std::string("dummy"));
    source->clip = HalfSecond();
  }

  Ref<AudioSource> source = Object::Create("Speaker")->Add<AudioSource>();
};

TEST_P(AudioTest, PlayFollowsTheUnscaledClockThroughDelayAndPause) {
  clock::SetTimeScale(0);
  source->Play(0.25f);
  Frames(15);
  // The delay of 0.25 s is 15 frames, and the sound begins just after them although game time
  // stands still.
  EXPECT_TRUE(sounds.empty());
  Frames(10);
  EXPECT_THAT(sounds, testing::ElementsAre("hush"));
  source->Pause();
  Play(3);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  // About 10 of the clip's 30 frames were played before the pause, so some 20 remain. Starting
  // over would take 30.
  EXPECT_NEAR(PlayUntil([&] { return !source->isPlaying(); }), 20, 1);
}

TEST_P(AudioTest, ALoopPlaysUntilItsObjectIsSwitchedOff) {
  source->loop = true;
  source->clip = resources::LoadSound("Vo/5");
  source->Play();
  Play(source->clip->length() * 3);
  EXPECT_TRUE(source->isPlaying());
  source->object()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

// The device streams one long sound. Failing to start another would log an error.
TEST_P(AudioTest, TunesPlayTogetherAndOneAfterAnother) {
  const Ref<AudioSource> other = Object::Create("Radio")->Add<AudioSource>();
  source->clip = resources::LoadSound("Vo/music_cake1");
  other->clip = resources::LoadSound("Vo/music_cake2");
  source->Play();
  other->Play();
  source->Pause();
  // Destroying the paused source must not disturb the other one, nor may unloading take away the
  // clip it still holds.
  DestroyNow(source->object());
  Frames(1);
  resources::UnloadUnused();
  other->Play();
  // A second Play starts the tune over, so its full length passes from here, and it is listed as
  // begun once more.
  EXPECT_NEAR(PlayUntil([&] { return !other->isPlaying(); }, 120), other->clip->length() * 60, 2);
  EXPECT_THAT(sounds, testing::ElementsAre("music_cake1", "music_cake2", "music_cake2"));
}

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Values("dummy", "none"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace quillomar
