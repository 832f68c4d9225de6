/*
 * Plays effects, tracked music and background music through the audio manager and checks when they
 * start, end and get removed. Effects and tracked music live on child objects of the manager,
 * while the background music uses a source on the manager's own object, which is why counting
 * children leaves it out. Time is simulated at 60 frames to the second, so expected lengths are
 * turned into frames.
 */
#include "shell/audio/audio_manager.h"

#include "engine/io/resources.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class AudioManagerTest : public EngineTest {
 protected:
  int soundCount() const { return audio->object()->childCount(); }

  const Ref<AudioManager> audio = AudioManager::Instance();
  // Read from the resource, so the expected times follow the actual length of the sound.
  const float shinyLength = resources::LoadSound("UI/shiny")->length();
};

TEST_F(AudioManagerTest, AnEffectWaitsItsDelaySurvivesTheSceneAndRemovesItself) {
  const Ref<AudioSource> source = audio->PlaySoundEffect("UI/shiny", 0.4f, 0.5f);
  EXPECT_EQ(source->volume, 0.4f);
  scene::Register("Other", [] {});
  scene::Load("Other");
  // After 0.4 of the 0.5 seconds of delay nothing may be heard. The remaining 0.1 plus the sound's
  // length is the time until the source is gone.
  Play(0.4f);
  EXPECT_THAT(sounds, IsEmpty());
  EXPECT_NEAR(PlayUntil([&] { return !source; }), (0.1f + shinyLength) * 60, 2);
  EXPECT_THAT(sounds, ElementsAre("UI/shiny"));
}

TEST_F(AudioManagerTest, MutedEffectsAreSkippedButCallbacksStillCome) {
  audio->SetVolume(0);
  EXPECT_FALSE(audio->PlaySoundEffect("UI/shiny"));
  EXPECT_EQ(soundCount(), 0);

  bool called = false;
  // Even without a source the call returns length plus delay, and the callback comes after that
  // time, so a sequence waiting on it goes on while muted.
  EXPECT_EQ(audio->PlaySoundEffectWithCallBack("UI/shiny", 1, 0.5f, [&] { called = true; }),
            shinyLength + 0.5f);
  EXPECT_NEAR(PlayUntil([&] { return called; }), (shinyLength + 0.5f) * 60, 2);
}

TEST_F(AudioManagerTest, EveryMissingSoundLeavesItsPathInTheLog) {
  EXPECT_FALSE(audio->PlaySoundEffect("Vo/no_effect"));
  EXPECT_EQ(CountLogged("Sound not found: Vo/no_effect"), 1);

  // Each path is asked for twice but logged once. A missing voice returns 0 and must never run its
  // callback, hence the failure inside it.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(audio->PlaySoundEffectWithCallBack("Vo/no_voice", 1, 0, [] { ADD_FAILURE(); }), 0);
    EXPECT_EQ(audio->PlayMusic("Vo/no_music"), "");
    audio->PlayBgMusic("Vo/no_tune", true);
  }
  Play(1);
  for (const char* path : {"Vo/no_voice", "Vo/no_music", "Vo/no_tune"}) {
    EXPECT_EQ(CountLogged(path), 1) << path;
  }
}

TEST_F(AudioManagerTest, StopSoundEffectEndsOnlyTheOldestMatch) {
  const auto other = audio->PlaySoundEffect("UI/all_done");
  const auto first = audio->PlaySoundEffect("UI/shiny");
  const auto second = audio->PlaySoundEffect("UI/shiny");
  // The bare name finds "UI/shiny". Two sources match, and the one started earlier goes.
  audio->StopSoundEffect("shiny");
  Frames(1);
  EXPECT_TRUE(other && !first && second);
}

TEST_F(AudioManagerTest, RandomEffectsFollowTheirProbability) {
  // Probabilities 0 and 1 leave nothing to chance, so 300 draws must give exactly none or all.
  for (int i = 0; i < 300; ++i) audio->RandomPlaySoundEffect("UI/shiny", 0);
  EXPECT_EQ(soundCount(), 0);
  for (int i = 0; i < 300; ++i) audio->RandomPlaySoundEffect("UI/shiny", 1);
  EXPECT_EQ(soundCount(), 300);
}

TEST_F(AudioManagerTest, MusicIsTrackedByIdAndByPath) {
  const std::string id = audio->PlayMusic("Vo/mixer");
  EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // Asking for a path that is already playing returns the existing id and starts no second source.
  EXPECT_EQ(audio->PlayMusic("Vo/mixer"), id);
  audio->StopMusicByPath("Vo/unknown");
  EXPECT_EQ(soundCount(), 1);

  audio->StopMusicByPath("Vo/mixer");
  // Stopped music can no longer be found at once, but its object is counted until a frame has
  // passed.
  EXPECT_FALSE(audio->GetMusicByGUID(id));
  audio->StopMusicByGUID(audio->PlayMusic("Vo/mixer"));
  EXPECT_FALSE(audio->GetMusicByPath("Vo/mixer"));
  Frames(1);
  EXPECT_EQ(soundCount(), 0);
}

TEST_F(AudioManagerTest, MusicThatHasEndedIsSweptAway) {
  const std::string once = audio->PlayMusic("UI/shiny", 1, false);
  const std::string looping = audio->PlayMusic("UI/Click", 1, true);
  // Just past the end of the sound, the music that does not loop must be gone from both look-ups.
  Play(shinyLength + 0.1f);
  EXPECT_FALSE(audio->GetMusicByGUID(once) || audio->GetMusicByPath("UI/shiny"));
  EXPECT_TRUE(audio->GetMusicByGUID(looping));
}

TEST_F(AudioManagerTest, BackgroundMusicRestartsOnlyWithoutContinue) {
  // The first call starts the tune, the second lets it run on, and the third starts it again,
  // which makes two starts.
  for (const auto& [isContinue, starts] : {std::pair{true, 1u}, {true, 1u}, {false, 2u}}) {
    audio->PlayBgMusic("Sounds/music_home", isContinue);
    Frames(2);
    EXPECT_EQ(sounds.size(), starts);
  }
}

TEST_F(AudioManagerTest, PauseAndStopAllSpareTheBackgroundMusic) {
  audio->PlayBgMusic("Sounds/music_home", true);
  const auto background = audio->object()->Get<AudioSource>();
  const auto effect = audio->PlaySoundEffect("UI/shiny");
  const auto music = audio->GetMusicByGUID(audio->PlayMusic("Vo/mixer"));

  // Pause and Resume arrive as messages to the object's name, so both the name and the message
  // names are part of the contract.
  scene::Find("[AudioManager]")->SendRequiredMessage("Pause");
  EXPECT_TRUE(background->isPlaying() && !effect->isPlaying() && !music->isPlaying());
  scene::Find("[AudioManager]")->SendRequiredMessage("Resume");
  EXPECT_TRUE(effect->isPlaying() && music->isPlaying());

  // The flag says whether the background music is stopped as well.
  audio->StopAll(false);
  Frames(1);
  EXPECT_TRUE(background->isPlaying() && !effect && !music);
  audio->StopAll(true);
  EXPECT_FALSE(background->isPlaying());
}

TEST_F(AudioManagerTest, ASecondManagerGivesWay) {
  const auto second = Object::Create("Second")->Add<AudioManager>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(AudioManager::Instance(), audio);
}

}  // namespace
}  // namespace quillomar
