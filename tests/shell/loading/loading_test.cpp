/*
 * Takes the loading screen through complete scene changes and checks its timing, the order of its
 * callbacks and the blocking of input. A change goes from the present scene through LoadingPage to
 * the next one, and the screen survives both steps before it removes itself. The page and the
 * callbacks write into one shared list, so their order can be compared. The last tests cover a
 * missing scene and a missing template.
 */
#include "shell/loading/loading.h"

#include "engine/audio/audio.h"
#include "engine/core/event_bus.h"
#include "engine/io/prefs.h"
#include "scenes/common/props.h"
#include "shell/audio/audio_manager.h"
#include "shell/loading/input_util.h"
#include "shell/loading/launch_page_manager.h"
#include "shell/loading/plain_loading_screen.h"
#include "shell/pages/game_page_manager.h"
#include "shell/unlock_manager.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

using testing::ElementsAre;

using Steps = std::vector<std::string>;

class Page : public GamePageManager {
 public:
  // The list belongs to the fixture, so it outlasts the page and the scene the page is in.
  explicit Page(Steps& steps) : m_steps(steps) {}
  void Init() override { m_steps.push_back("init"); }
  void OnLoadingRemoved() override { m_steps.push_back("uncovered"); }

 private:
  Steps& m_steps;
};

class LoadingTest : public EngineTest {
 protected:
  LoadingTest() {
    // Loading::Create builds its screen from this template and fails without it.
    RegisterTemplate("Loading", BuildPlainLoadingScreen);
    scene::Register("Start", [] { AddStage(); });
    scene::Register("LoadingPage", [] { AddStage(); });
    scene::Register("HomePage", [this] { AddStage()->Add<Page>(steps); });
    scene::Load("Start");
  }

  // Plays on until the scene is there and turns the frames into seconds, 60 to the second.
  float SecondsUntilScene(const std::string& name) {
    return static_cast<float>(PlayUntil([&] { return scene::name() == name; })) / 60;
  }

  Steps steps;
};

TEST_F(LoadingTest, ASceneChangeKeepsItsClockAndItsOrder) {
  const Ref<Loading> loading = Loading::Create("HomePage", 1);
  const auto note = [&](const char* step) {
    return [this, step](Ref<Loading>) { steps.push_back(step + scene::name()); };
  };
  loading->OnLoadStart.Bind(note("start in "));
  loading->OnLoading.Bind(note("loading in "));
  loading->OnLoadEnd.Bind(note("end in "));
  // The screen outlives the scene change, but its listener must not: the dispatch in LoadingPage
  // would otherwise fail the test.
  bus::Listen("stale", loading.get(), [] { ADD_FAILURE(); });
  // While one screen is up, a second request returns it and its target is ignored.
  EXPECT_EQ(Loading::Create("Elsewhere", 0), loading);

  Play(0.9f);
  EXPECT_FALSE(loading->transitionAnim->activeSelf());
  // One second of delay, of which 0.9 has passed, is followed by 1.5 seconds of transition.
  EXPECT_NEAR(SecondsUntilScene("LoadingPage"), 0.1f + 1.5f, 0.08f);
  EXPECT_TRUE(loading->transitionAnim->activeSelf() && !loading->studioAnim->activeSelf());
  bus::Dispatch("stale");
  EXPECT_NEAR(SecondsUntilScene("HomePage"), 3, 0.08f);
  EXPECT_NEAR(PlayUntil([&] { return !loading; }), 12, 1);
  EXPECT_THAT(steps, ElementsAre("start in Start", "loading in LoadingPage", "init",
                                 "end in HomePage", "uncovered"));
}

TEST_F(LoadingTest, InputIsBlockedExactlyWhileTheScreenLives) {
  EXPECT_FALSE(InputUtil::CheckMouseOnUI());
  const Ref<Loading> loading = Loading::Create("HomePage", 0);
  PlayUntil([&] {
    // Checked in every frame up to and including the one in which the screen has gone.
    EXPECT_EQ(InputUtil::CheckMouseOnUI(), static_cast<bool>(loading));
    return !loading;
  });
  EXPECT_FALSE(scene::Find("___block"));

  AddPanel(scene::Find("/Canvas"), "Button", "", 0, {100, 100});
  // The button is 100 pixels wide in the middle of the canvas, so a tap at (320, 480) hits it and
  // one at (20, 20) does not.
  for (const auto& [point, onUI] : {std::pair{Vec2(320, 480), true}, {Vec2(20, 20), false}}) {
    Tap(point);
    EXPECT_EQ(InputUtil::CheckMouseOnUI(), onUI);
  }
}

TEST_F(LoadingTest, AScreenAskedForAsTheLastOneGoesKeepsInputBlocked) {
  const Ref<Loading> first = Loading::Create("HomePage", 0);
  // The new screen is created during the removal of the old one, whose clean-up must not release
  // the block that the new one needs.
  first->OnRemoved.Bind([](Ref<Loading>) { Loading::Create("Start", 0); });
  PlayUntil([&] { return !first; });
  EXPECT_EQ(Loading::current->nextScene, "Start");
  EXPECT_TRUE(InputUtil::isOnUI);
}

TEST_F(LoadingTest, ASceneWithoutACanvasIsNamedAndStillArrives) {
  // No stage is added here. The screen logs this, and the page still gets both of its calls.
  scene::Register("Bare", [this] { Object::Create("Page")->Add<Page>(steps); });
  const Ref<Loading> loading = Loading::Create("Bare", 0);
  PlayUntil([&] { return !loading; });
  EXPECT_EQ(CountLogged("\"Bare\" has no object tagged"), 1);
  EXPECT_THAT(steps, ElementsAre("init", "uncovered"));
}

TEST_F(LoadingTest, TheLaunchRestoresTheSettingsAndShowsTheStudio) {
  prefs::SetInt("CurrentLv", 3);
  Object::Create("Launch")->Add<LaunchPageManager>()->bgVolume = 0.3f;
  EXPECT_NEAR(SecondsUntilScene("LoadingPage"), 0.12f, 0.09f);
  EXPECT_TRUE(Loading::current->studioAnim->activeSelf());
  EXPECT_THAT(sounds, ElementsAre("UI/loading"));
  // With the studio animation LoadingPage lasts 5 seconds, against 3 in an ordinary change.
  EXPECT_NEAR(SecondsUntilScene("HomePage"), 5, 0.08f);
  EXPECT_EQ(UnlockManager::currentLv, 3);
  EXPECT_EQ(AudioManager::Instance()->bgMusicVolume(), 0.3f);
}

TEST_F(LoadingTest, AGameThatWasMutedLaunchesInSilence) {
  // A stored 0 means muted, and it must be applied before the loading sound would start.
  prefs::SetInt("audio", 0);
  Object::Create("Launch")->Add<LaunchPageManager>();
  SecondsUntilScene("LoadingPage");
  EXPECT_EQ(audio::masterVolume(), 0);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(LoadingTest, WithoutANextSceneItWaitsToBeDismissed) {
  const Ref<Loading> loading = Loading::Create("", 0);
  int removals = 0;
  loading->OnRemoved.Bind([&](Ref<Loading>) { ++removals; });
  Play(10);
  EXPECT_EQ(scene::name(), "Start");
  // Both calls are made, yet the removal may be reported only once.
  loading->CheckAdShow();
  loading->Remove();
  Play(0.3f);
  EXPECT_FALSE(loading);
  EXPECT_EQ(removals, 1);
}

TEST_F(LoadingTest, AMissingSceneIsNamedAndThePlayerKeepsThePresentOne) {
  Loading::Create("Attic", 0);
  Play(2);
  EXPECT_EQ(TakeError("Attic"), 1);
  EXPECT_EQ(scene::name(), "Start");
  // The failed change must also clear the current screen and free the input, or the player would
  // be stuck in the old scene.
  EXPECT_FALSE(Loading::current || InputUtil::CheckMouseOnUI());
}

TEST_F(LoadingTest, AMissingTemplateIsNamedAndBlocksNothing) {
  // Restarting drops the template registered by the fixture, so there is nothing to build a screen
  // from.
  Restart();
  EXPECT_FALSE(Loading::Create("HomePage", 0));
  EXPECT_EQ(TakeError("Loading"), 1);
  EXPECT_FALSE(InputUtil::CheckMouseOnUI());
}

}  // namespace
}  // namespace quillomar
