/*
 * Checks the progress bars, hint marks and countdown clock, mostly through the events that game
 * code sends them. The progress indicator keeps a target for each key and moves its fill towards
 * the target of the key on show, frame by frame. A key has to be shown once before a value set for
 * it is kept. Several tests start one animation before another has ended, since a later show must
 * win over an earlier hide.
 */
#include "engine/core/event_bus.h"
#include "game_ui/indicators/count_down_clock.h"
#include "game_ui/indicators/game_indicatior.h"
#include "game_ui/indicators/progress_bar.h"
#include "game_ui/indicators/step_progress_indicator.h"
#include "game_ui/level_ui_test.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {
namespace {

class Indicators : public LevelUITest {
 protected:
  Indicators() { Load(); }

  void Show(std::string key) { bus::Dispatch(events::EVENT_SHOW_PROGRESS, key); }
  void Set(std::string key, float value) { bus::Dispatch(events::EVENT_SET_PROGRESS, key, value); }
  float fill() const { return parts.progress->progress->fillAmount; }
  bool shown() const { return parts.progress->background->object()->activeSelf(); }
};

TEST_F(Indicators, ProgressFillsInWholeStepsNeverGoesBackAndFinishesOnce) {
  int finishes = 0;
  parts.progress->OnProgressFillDone.Bind([&] { ++finishes; });
  Show("stir");
  // The numbers fit a step of 0.015 a frame: 33 steps make 0.495, and another would make 0.51 and
  // pass the target. The lower target of 0.3 must not pull the fill back.
  Set("stir", 0.5f);
  Frames(33);
  Set("stir", 0.3f);
  Frames(30);
  EXPECT_NEAR(fill(), 0.495f, 1e-4);
  // The percentage is cut, not rounded: 49.5 becomes 49.
  EXPECT_EQ(parts.progress->text->text, "49%");
  // The marker travels 372 units from -186, so at 0.495 it stands at about -1.86.
  EXPECT_NEAR(parts.progress->mark->anchoredPosition().x, -186 + 372 * 0.495f, 0.1f);

  Set("stir", 1);
  EXPECT_EQ(PlayUntil([&] { return finishes > 0; }), 33);
  Play(0.4f);
  // A finished key does not bring the bar back, and its callback is not run a second time.
  Show("stir");
  EXPECT_FALSE(shown());
  EXPECT_EQ(fill(), 0);
  EXPECT_EQ(finishes, 1);
}

TEST_F(Indicators, EachKeyResumesAtItsTargetButLosesAValueSetBeforeItWasKnown) {
  Set("rub", 0.8f);
  Show("rub");
  EXPECT_EQ(fill(), 0);
  // No frame passes before the other key is shown, so the bar has no time to fill. The 0.6 found
  // later can only come from the stored target.
  Set("rub", 0.6f);
  Show("stir");
  EXPECT_EQ(fill(), 0);
  bus::Dispatch(events::EVENT_HIDE_PROGRESS);
  Frames(5);
  Show("rub");
  Play(0.5f);
  EXPECT_TRUE(shown());
  EXPECT_EQ(fill(), 0.6f);

  bus::Dispatch(events::EVENT_RESET_PROGRESS, std::string("rub"));
  Show("rub");
  EXPECT_EQ(fill(), 0);
  // Runs the fill from 0.2 to 0.9 in one second without a key, after which the bar hides by
  // itself.
  bus::Dispatch(events::EVENT_ANIMATION_PROGRESS, 0.2f, 0.9f, 1.f);
  Play(1);
  EXPECT_EQ(fill(), 0.9f);
  EXPECT_EQ(parts.progress->mark->anchoredPosition().x, -186) << "only a key moves the marker";
  Play(0.4f);
  EXPECT_FALSE(shown());

  // Once disabled, the indicator no longer reacts to the show event.
  parts.progress->SetEnabled(false);
  Show("stir");
  EXPECT_FALSE(shown());
}

TEST_F(Indicators, HintsAreMadeOnceAndMovedAbout) {
  const auto hints = scene::FindFirst<GameIndicatior>();
  for (const Vec3& place : {Vec3(1, 2, 0), Vec3(-1, 0, 0)}) {
    bus::Dispatch(GameIndicatior::EVENT_SHOW_TAP, place);
    bus::Dispatch(GameIndicatior::EVENT_SHOW_STAR, place);
    bus::Dispatch(GameIndicatior::EVENT_SHOW_EAT_PARTICLE, place);
    // In the first round there is no lean hint to hide yet, and the event must be harmless.
    bus::Dispatch(GameIndicatior::EVENT_HIDE_LEAN);
    bus::Dispatch(GameIndicatior::EVENT_SHOW_LEAN, place.x, place.y, place.z, true);
    Frames(5);
  }
  // Two rounds of four hints leave four children, so the second round reused the first one's
  // objects.
  EXPECT_EQ(hints->object()->childCount(), 4);
  EXPECT_THAT(hints->tapIndicator->position(), Near(Vec3(-1, 0, 0)));
  EXPECT_THAT(hints->starParticle->object()->position(), Near(Vec3(-1, 0, 0)));
  EXPECT_THAT(hints->eatParticle->object()->position(), Near(Vec3(1, 2, 0))) << "it was playing";
  Frames(25);
  EXPECT_NEAR(hints->leanIndicator->localEulerAngles().z, 10, 0.1f);
  EXPECT_EQ(hints->leanIndicator->localScale.x, -1);

  // A burst that is still playing keeps its place; only after it has ended does the next request
  // move it.
  PlayUntil([&] { return !hints->eatParticle->isPlaying(); });
  hints->ShowEatParticle({2, -1, 0});
  Frames(1);
  EXPECT_GT(hints->eatParticle->particleCount(), 0);
  EXPECT_THAT(hints->eatParticle->object()->position(), Near(Vec3(2, -1, 0)));
}

TEST_F(Indicators, TheClockSilencesTheMusicOnlyWhileItTicks) {
  const Ref<AudioManager> audio = AudioManager::Instance();
  const Ref<CountDownClock> clock = CountDownClock::Show();
  bool done = false;
  clock->OnCountDownDone.Bind([&](Ref<CountDownClock> sender) { done = sender == clock; });
  clock->StartAnimation();
  Play(1.5f);
  EXPECT_EQ(audio->bgMusicVolume(), 0);
  EXPECT_TRUE(audio->GetMusicByPath("clock"));
  PlayUntil([&] { return done; });
  EXPECT_EQ(audio->bgMusicVolume(), 1);
  EXPECT_FALSE(audio->GetMusicByPath("clock"));
  Play(0.6f);
  EXPECT_FALSE(ui::Raycast({320, 480})) << "the clock stays, but must not keep the touches";
}

TEST_F(Indicators, TheStepBarSmilesByWhereItIsGoing) {
  Ref<StepProgressIndicator> bar;
  Assemble([&] {
    bar = AddGroup(canvas, "Steps")->Add<StepProgressIndicator>();
    for (Ref<Image>* part : {&bar->doneMark, &bar->background, &bar->progress, &bar->smile1,
                             &bar->smile2, &bar->smile3}) {
      *part = AddImage(bar->object(), "Part", "ui/star");
    }
    bar->text = AddLabel(bar->object(), "Percent", "", 20, {80, 30});
  });
  Frames(1);
  const auto smiles = [&] {
    std::string lit;
    for (const auto& s : {bar->smile1, bar->smile2, bar->smile3}) {
      lit += s->object()->activeSelf() ? '*' : '-';
    }
    return lit;
  };
  // The smile is checked one frame after the call, when the bar has hardly moved, so it has to
  // follow the target and not the current fill.
  for (const auto& [target, lit] : {std::pair{0.5f, "*--"}, {0.8f, "-*-"}, {1.f, "--*"}}) {
    bar->SetProgressTo(target, 1);
    Frames(1);
    EXPECT_EQ(smiles(), lit);
    Play(1);
  }
  EXPECT_EQ(bar->text->text, "100%");
  bar->ResetProgress();
  EXPECT_EQ(smiles(), "*--");

  // The show comes five frames into the hide, whose end must not switch the background off
  // afterwards.
  bar->HideProgress();
  Frames(5);
  bar->ShowProgress();
  Play(0.5f);
  EXPECT_TRUE(bar->background->object()->activeSelf()) << "a show overtakes a hide";
}

TEST_F(Indicators, TheLightBarKeepsItsStripWithinBounds) {
  const auto bar = AddGroup(canvas, "Lights")->Add<ProgressBar>();
  for (Ref<Object>* part : {&bar->bar, &bar->lights, &bar->probar}) *part = AddGroup(canvas, "");
  // The full strip is 367 wide: 0.6 gives 367 × 0.6 = 220.2, and 2 is held at 367. At 0.2 it is
  // 88.4, 15 more than 73.4, and -1 still leaves 30.
  for (const auto& [value, width] :
       {std::pair{-1.f, 30.f}, {0.2f, 88.4f}, {0.6f, 220.2f}, {2.f, 367.f}}) {
    bar->SetProgress(value);
    Play(0.2f);
    EXPECT_NEAR(bar->probar->sizeDelta.x, width, 0.01f);
  }
  EXPECT_EQ(bar->bar->anchoredPosition().x, 335);
}

}  // namespace
}  // namespace quillomar
