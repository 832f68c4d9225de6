/*
 * Drives a page manager inside a small assembled scene and checks what it plays, copies and
 * records. The fixture builds the page, a UI, a view and two emitters; a test then calls the page
 * and lets frames pass before it looks at the result. What was heard is read from the `sounds`
 * list, whose growth and order carry the checks on praise.
 */
#include "shell/pages/game_page_manager.h"

#include "engine/io/resources.h"
#include "scenes/common/props.h"
#include "shell/block_layer.h"
#include "shell/loading/plain_loading_screen.h"
#include "shell/unlock_manager.h"
#include "support/game_test.h"

namespace quillomar {
namespace {

using testing::ElementsAre;

// Turns the OnLoadingRemoved call into a flag that tests can read. The level index of 2 matters to
// the completion test, where the unlock index becomes 3.
class Page : public GamePageManager {
 public:
  void Init() override {}
  void OnLoadingRemoved() override { opened = true; }
  int GetLevelIndex() override { return 2; }

  bool opened = false;
};

class GamePageManagerTest : public GameTest {
 protected:
  GamePageManagerTest() {
    Assemble([this] {
      // The page is made before the UI and the view, yet the first test expects it to hold both,
      // so its lookup has to happen after they exist.
      page = Object::Create("Page")->Add<Page>();
      AddStage()->Add<BaseUI>();
      Object::Create("GameView")->Add<BaseView>();
      AddEmitter({}, "leveldone", {});
      AddEmitter({}, "tool_small", {.duration = 0.5f});
    });
  }

  /// "x" for each call that spoke, and "." for each that did not.
  std::string Praise(int calls) {
    std::string heard;
    for (int i = 0; i < calls; ++i) {
      // Compares counts and not names, so a clip that repeats the one before it would still be
      // noted as "x".
      const std::size_t before = sounds.size();
      page->PlayRandomSound();
      Frames(1);
      heard += sounds.size() > before ? 'x' : '.';
    }
    return heard;
  }

  Ref<Page> page;
};

TEST_F(GamePageManagerTest, FindsItsPartsAndOpensAtOnceWithoutALoadingScreen) {
  EXPECT_EQ(GamePageManager::gamePageInstance.get(), page.get());
  EXPECT_TRUE(page->baseGameViewController && page->baseGameUIController);
  page->bgMusic = resources::LoadSound("Sounds/music_home");
  Frames(1);
  EXPECT_TRUE(page->opened);
  EXPECT_THAT(sounds, ElementsAre("music_home"));
}

TEST_F(GamePageManagerTest, PraisesEveryThirdTimeAndNeverRepeatsItself) {
  EXPECT_EQ(Praise(7), "x..x..x");
  // The immediate sound takes the place of call 8 in the count of three: call 9 is silent and call
  // 10 speaks. Without it, the next two calls would give "..".
  page->PlayRandomSoundImmediately();
  Frames(1);
  EXPECT_EQ(Praise(2), ".x");
  for (int i = 0; i < 30; ++i) {
    // A reset makes the very next call speak, which gives thirty draws in a row for the repeat
    // check below.
    page->ResetSoundRandCount();
    EXPECT_EQ(Praise(1), "x");
  }
  EXPECT_EQ(std::ranges::adjacent_find(sounds), sounds.end());
}

TEST_F(GamePageManagerTest, OneVoiceOrNoneDoesNotHangTheDraw) {
  // With a single voice, a draw that insists on a different clip from the last one could not end.
  // With none, there is nothing to draw from and each call stays silent.
  page->SetSounds({"Vo/great"});
  EXPECT_EQ(Praise(4), "x..x");
  page->SetSounds({});
  EXPECT_EQ(Praise(4), "....");
}

TEST_F(GamePageManagerTest, CopiesOfTheSparklePlayApartAndGoAfterTheirDuration) {
  page->PlayQuanpingsmallParticleAt({1, 0, 0}, true);
  page->PlayQuanpingsmallParticleAt({2, 0, 0}, true);
  std::vector<float> playingAt;
  for (const auto& emitter : scene::FindAll<Emitter>()) {
    if (emitter->isPlaying()) playingAt.push_back(emitter->object()->position().x);
  }
  EXPECT_THAT(playingAt, ElementsAre(1, 2));
  Play(0.55f);
  // The two left are the fixture's own emitters; both copies are gone 0.55 s after a duration of
  // 0.5 s.
  EXPECT_EQ(scene::FindAll<Emitter>().size(), 2);
  EXPECT_THAT(sounds, ElementsAre("UI/shiny", "UI/shiny"));
}

TEST_F(GamePageManagerTest, CompletingTheLevelRecordsItCelebratesAndLeavesForTheMap) {
  RegisterTemplate("Loading", BuildPlainLoadingScreen);
  Frames(1);
  page->SetLevelComplete();
  EXPECT_EQ(UnlockManager::instance().GetUnlockRoleIndex(), 3);
  EXPECT_EQ(UnlockManager::instance().GetLvCompleteCount(), 1);
  EXPECT_TRUE(page->levelfinishParticle->isPlaying());
  EXPECT_EQ(BlockLayer::blocks.size(), 1);

  // Input stays blocked for 120 frames, and by the time the block lifts the loading screen already
  // knows its next scene.
  EXPECT_EQ(PlayUntil([] { return BlockLayer::blocks.empty(); }), 120);
  EXPECT_EQ(Loading::current->nextScene, "MapPage");
  EXPECT_EQ(Loading::current->delay, 0.5f);
}

}  // namespace
}  // namespace quillomar
