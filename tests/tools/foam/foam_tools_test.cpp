/*
 * Drags soaps and showers along a column of ten places to check how foam is put on, grows, is
 * washed off and is reported. A soap fills the shared container with blobs, and a shower is given
 * that soap and takes them away again, while the progress bar and the diary record what happens. A
 * shower counts the foam when it starts, so a test that looks at its progress has to foam the soap
 * first.
 */
#include "engine/audio/audio_source.h"
#include "engine/io/resources.h"
#include "tools/foam/foam_clean_group_tool.h"
#include "tools/foam/foam_clean_tool.h"
#include "tools/foam/foam_group_tool.h"
#include "tools/foam/foam_test.h"
#include "tools/progress_ears.h"

namespace quillomar {
namespace {

class FoamToolsTest : public FoamTest {
 protected:
  // A tool ends its drag once more as it goes, which must happen while the diary is still there.
  ~FoamToolsTest() override { DestroyNow(canvas); }

  /// An icon below the column, which flies home when it is let go.
  template <class Tool>
  Ref<Tool> AddTool(float y) {
    const Ref<Object> icon = AddIcon(canvas, "Tool", {0, y * 100});
    const Ref<UIDrag> drag = icon->Add<UIDrag>();
    drag->releaseAutoBack = true;
    drag->backEffect = UIDrag::DragBackEffect::TweenPosition;
    return icon->Add<Tool>();
  }

  template <class Tool>
  Ref<Tool> AddSoap() {
    const Ref<Tool> soap = AddTool<Tool>(-3);
    GiveColumnTo(*soap);
    soap->onAddComplete.Bind([=, this] { diary.push_back(std::to_string(soap->foamCount())); });
    Frames(1);
    return soap;
  }

  template <class Tool>
  Ref<Tool> AddShower(Ref<FoamTool> soap) {
    const Ref<Tool> shower = AddTool<Tool>(-4.2f);
    shower->foamTools = {soap};
    shower->showerParticle = AddEmitter({}, "Water", {.loops = true});
    shower->onToolStart.Bind(Note("start"));
    shower->onCleanComplete.Bind(Note("clean"));
    shower->onToolEnd.Bind(Note("end"));
    Frames(1);
    return shower;
  }

  Ref<FoamTool> AddFoamedSoap() {
    const auto soap = AddSoap<FoamTool>();
    DragUpAcross(soap);
    // The second lets the icon fly home and the blobs settle. The soap's own notes and bar values
    // are then dropped, so that the caller starts with empty records.
    Play(1);
    TakeDiary();
    bar->values.clear();
    return soap;
  }

  Ref<ProgressEars> bar = canvas->Add<ProgressEars>();
};

TEST_F(FoamToolsTest, FoamsEachPlaceOnceAndCompletesOnceEvenAcrossAReset) {
  const auto soap = AddSoap<FoamTool>();
  soap->addFoamCompleteRate = 0.8f;
  soap->AddFoam({0.25f, 0, 0});
  EXPECT_EQ(soap->foamCount(), 0) << "a whole cell away is too far";

  DragUpAcross(soap);
  EXPECT_EQ(TakeDiary(), "8");
  // Completion comes at 8 of 10 places, where the bar reads 8 / (10 * 0.8) = 1, but foaming goes
  // on to the tenth.
  ASSERT_EQ(bar->values.size(), 10);
  EXPECT_FLOAT_EQ(bar->values[7], 1);
  EXPECT_FALSE(bar->shown);
  ASSERT_EQ(blobs->childCount(), 10);
  EXPECT_NEAR(blobs->child(9)->localPosition().y, 1.25, 0.25);
  EXPECT_FLOAT_EQ(blobs->child(9)->localPosition().z, -0.1f);

  soap->ResetStatus();
  Play(1);
  EXPECT_EQ(blobs->childCount(), 0);
  DragUpAcross(soap);
  EXPECT_EQ(soap->foamCount(), 10);
  EXPECT_EQ(TakeDiary(), "");
}

TEST_F(FoamToolsTest, OnlyTheFoamToolsBlobsBreatheAndFillTheBar) {
  const auto plain = AddSoap<FoamGroupTool>();
  const auto lively = AddSoap<FoamTool>();
  // Without a random scale the blobs' sizes can be compared exactly. Both tools share one
  // container, so the plain blob is child 0 and the lively one child 1.
  plain->randomScale = lively->randomScale = 0;
  plain->AddFoam({0, 0, 0});
  EXPECT_FALSE(bar->shown);
  lively->AddFoam({0, 0, 0});
  EXPECT_TRUE(bar->shown);
  Play(1.3f);
  EXPECT_EQ(blobs->child(0)->localScale.x, 1);
  EXPECT_NEAR(blobs->child(1)->localScale.x, 1.2, 0.01);

  lively->removeRate = 1;
  for (int step = 0; step < 300; ++step) lively->RemoveFoam({0, 0, 0}, 1);
  plain->RemoveFoam({0, 0, 0}, 1);
  EXPECT_EQ(lively->foamCount(), 1);
  EXPECT_EQ(plain->foamCount(), 0);
}

TEST_F(FoamToolsTest, AResetSilencesTheToolAndMayKeepTheFoam) {
  const auto soap = AddFoamedSoap();
  soap->dragingToolSoundPath = "UI/shiny";
  soap->keepStatus = true;
  const auto humming = [] {
    return std::ranges::any_of(scene::FindAll<AudioSource>(),
                               [](auto source) { return source->loop && source->isPlaying(); });
  };
  // The loop can start from the path alone or with a clip set as well, and the reset has to
  // silence it in both cases while the icon is still held.
  for (const AudioClipPtr& clip : {AudioClipPtr(), resources::LoadSound("clip")}) {
    soap->dragingToolSound = clip;
    Press(At(soap));
    ASSERT_TRUE(humming());
    soap->ResetStatus();
    EXPECT_FALSE(humming());
    Release();
    Play(1);
  }
  EXPECT_EQ(soap->foamCount(), 10);
}

TEST_F(FoamToolsTest, ABlobThatIsWashedOffWhileItGrowsOnlyShrinks) {
  const auto soap = AddSoap<FoamTool>();
  soap->AddFoam({0, 0, 0});
  Frames(3);
  const Ref<Object> blob = blobs->child(0);
  AddShower<FoamCleanTool>(soap)->RemoveAllFoam();
  std::vector<float> scales;
  PlayUntil([&] {
    if (blob) scales.push_back(blob->localScale.x);
    return !blob;
  });
  // The blob was still growing when it was washed off, so a growth that ran on beside the
  // shrinking would make the scale rise again.
  EXPECT_TRUE(std::ranges::is_sorted(scales, std::greater()));
}

TEST_F(FoamToolsTest, AShowerThatIsSwitchedOffInTheHandEndsItsDrag) {
  const auto shower = AddShower<FoamCleanTool>(AddFoamedSoap());
  Press(At(shower));
  SlideTo(At(Vec3(0, -2, 0)));
  ASSERT_TRUE(bar->shown);
  // No release comes, so switching the object off must itself end the drag, hide the bar and stop
  // the water.
  shower->object()->SetActive(false);
  EXPECT_EQ(TakeDiary(), "start start end");
  EXPECT_FALSE(bar->shown || shower->showerParticle->isEmitting());
}

TEST_F(FoamToolsTest, TheShowerMeasuresAgainstItsCountAndCompletesOnce) {
  const auto soap = AddFoamedSoap();
  const auto shower = AddShower<FoamCleanTool>(soap);
  // Another tool is entered here beforehand, so that the empty currentTool at the end is the
  // shower's doing.
  BaseTool::currentTool = soap;
  DragUpAcross(shower);
  EXPECT_EQ(TakeDiary(), "start start clean end");
  EXPECT_EQ(bar->values.front(), 0);
  EXPECT_THAT(bar->values, testing::Contains(0.5f));
  EXPECT_EQ(bar->values.back(), 1);
  EXPECT_FALSE(bar->shown);
  EXPECT_FALSE(shower->showerParticle->isEmitting());
  EXPECT_FALSE(BaseTool::currentTool);
  Play(1);
  EXPECT_EQ(blobs->childCount(), 0);
}

TEST_F(FoamToolsTest, AShowerThatCountedNoFoamShowsNoProgressButStillWashes) {
  const auto soap = AddSoap<FoamTool>();
  const auto shower = AddShower<FoamCleanTool>(soap);
  // The soap would otherwise show progress of its own and put values into the bar, which has to
  // stay empty here.
  soap->showProgress = false;
  soap->AddFoam({0, 0, 0});
  DragUpAcross(shower);
  EXPECT_EQ(TakeDiary(), "start start clean end");
  EXPECT_TRUE(bar->values.empty());
}

TEST_F(FoamToolsTest, TheGroupShowerEndsTwiceAndRunsUntilItIsHome) {
  const auto shower = AddShower<FoamCleanGroupTool>(AddFoamedSoap());
  DragUpAcross(shower);
  EXPECT_EQ(TakeDiary(), "start start clean end end");
  EXPECT_TRUE(bar->values.empty());
  // Unlike FoamCleanTool, this shower keeps its water running after the drag, until the icon's
  // flight home is over.
  EXPECT_TRUE(shower->showerParticle->isEmitting());
  Play(1);
  EXPECT_FALSE(shower->showerParticle->isEmitting());
}

}  // namespace
}  // namespace quillomar
