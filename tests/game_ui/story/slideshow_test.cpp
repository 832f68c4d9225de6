/*
 * Runs the story page with its slideshow and follows it to the map, by playing it out or by
 * skipping. The constructor registers the scene under its name and loads it, so each test starts
 * with the page just built and the opening already under way. The slides, their voices, the typing
 * sound and the page change run on timers; the tests therefore wait for a voice or a scene name
 * and then check what should hold at that moment. The last tests use the page's skip button and
 * hand tip on their own.
 */
#include "game_ui/story/slideshow/story_page_manager.h"
#include "game_ui/story/story_test.h"
#include "scenes/common/services.h"
#include "scenes/level_ui/hints.h"
#include "shell/loading/loading.h"

namespace quillomar {
namespace {

constexpr char kTyping[] = "Vo/oven_work";
constexpr float kSlideWidth = 400;

class SlideshowTest : public StoryTest {
 protected:
  SlideshowTest() {
    AddServices();
    // The build step fills the fixture's members, so they can be used once the scene is loaded.
    // The canvas comes first because the slideshow and the buttons are placed on it.
    scene::Register("StoryPage", [this] {
      canvas = AddStage();
      AddSprite({}, "Backdrop", "cake/background");
      page = Object::Create("Page")->Add<StoryPageManager>();
      page->prevSmDisplay = show = AddSlideshow();
      page->uiController = canvas->Add<StoryUIController>();
      AddHandTips(canvas);
      const auto skip = AddButton(AddGroup(canvas, "Right_Top_Anchor"), "btnSkip", "ui/button_map",
                                  {240, 400}, [this] { page->OnClickSkip(); });
      page->btnSkip = skip->object()->Get<Image>();
    });
    scene::Load("StoryPage");
  }

  void PlayUntilOnTheMap() {
    PlayUntil([] { return scene::name() == "MapPage"; }, 10);
  }

  Ref<StoryPageManager> page;
  Ref<SummaryDisplayUI> show;
  Ref<Object> strip;
  Ref<Text> caption;

 private:
  Ref<SummaryDisplayUI> AddSlideshow() {
    const Ref<Object> root = AddStretched(canvas, "Summary");
    AddOrnament(root, "FrontBG", "home/background");
    const Ref<Object> frame = AddVeil(root, "BG")->object();
    const Ref<Object> window = AddGroup(frame, "DisplayMask", {0, 120, 0});
    window->sizeDelta = {kSlideWidth, kSlideWidth};
    window->Add<RectMask>();
    strip = AddGroup(window, "Display");
    for (const char* picture : {"ui/gift", "home/cake_1", "home/cake_2", "home/cake_3"}) {
      // The number of slides already in the strip gives the next place: 0, 400, 800, 1200. Moving
      // the strip by -400 then brings the next picture into the window.
      const Vec2 place{kSlideWidth * static_cast<float>(strip->childCount()), 0};
      const Ref<Image> slide = AddOrnament(strip, "Slide", picture, place);
      slide->object()->sizeDelta = window->sizeDelta;
      slide->preserveAspect = true;
    }
    const Ref<Object> plate = AddPanel(frame, "TextBG", "ui/panel", 56, {}, {0, -220})->object();
    caption = AddLabel(plate, "Text", "", 32, {520, 150});
    AddButton(root, "SkipNextBtn", "ui/button_next", {240, -400});
    // Switched off before the component is added, so its paths and texts are filled in before the
    // slideshow runs.
    root->SetActive(false);

    const Ref<SummaryDisplayUI> slideshow = root->Add<SummaryDisplayUI>();
    slideshow->startSoundPath = "UI/shiny";
    // A stem: the slide's number is added to it, giving "Vo/cake1" to "Vo/cake3".
    slideshow->soundPath = "Vo/cake";
    slideshow->typeSoundPath = kTyping;
    // Three texts for four pictures: the first picture stands at the start, and text 1 belongs to
    // the strip's position -400.
    slideshow->displayStrings = {"One layer", "Two layers", "<b>Three</b> layers"};
    return slideshow;
  }
};

TEST_F(SlideshowTest, PlaysEverySlideAndGoesToTheMap) {
  EXPECT_NEAR(PlayUntil([&] { return Heard("Vo/cake1") == 1; }), 3.2f * 60, 4);
  EXPECT_FALSE(GamePageManager::gamePageInstance);
  for (int slide = 1; slide <= 3; ++slide) {
    const std::string voice = "Vo/cake" + std::to_string(slide);
    PlayUntil([&] { return Heard(voice) == 1; }, 1);
    // Still within the slide, 0.7 seconds after its voice has ended: the text is complete, the
    // typing sound goes on and no page change has begun.
    Play(LengthOf(voice) + 0.7f);
    EXPECT_EQ(caption->text, show->displayStrings[slide - 1]);
    EXPECT_EQ(strip->anchoredPosition().x, -kSlideWidth * static_cast<float>(slide));
    EXPECT_TRUE(IsPlaying(kTyping));
    EXPECT_FALSE(Loading::current);
  }
  // Past the end of the last slide, where the typing sound has to stop before the map is reached.
  Play(0.2f);
  EXPECT_FALSE(IsPlaying(kTyping));
  PlayUntilOnTheMap();
}

TEST_F(SlideshowTest, SkippingSilencesItAndGoesToTheMap) {
  int finishes = 0;
  show->OnFinished.Bind([&] { ++finishes; });
  PlayUntil([&] { return Heard("Vo/cake2") == 1; });
  TapOn("SkipNextBtn");
  EXPECT_FALSE(IsPlaying("Vo/cake2") || IsPlaying(kTyping));
  PlayUntilOnTheMap();
  EXPECT_EQ(Heard("Vo/cake3"), 0);
  // Skipping leads to the map without raising OnFinished, so work bound to that event does not run
  // on this path.
  EXPECT_EQ(finishes, 0);
}

TEST_F(SlideshowTest, SkippingBeforeAnyVoiceStopsNoOtherSound) {
  PlayUntil([&] { return IsPlaying("UI/shiny"); }, 2);
  // The opening sound is playing but no voice has started, so there is nothing for Skip to
  // silence.
  show->Skip();
  Frames(1);
  EXPECT_TRUE(IsPlaying("UI/shiny"));
}

TEST_F(SlideshowTest, ShowTextLiftsTheCoverAndSlidesWithoutVoicesGoBy) {
  Frames(1);
  // Stops the opening that is already running; otherwise it would go on beside the direct call to
  // ShowText below.
  show->StopAllRoutines();
  show->soundPath = "Vo/none";
  const Ref<Image> cover = show->object()->Find("FrontBG")->Get<Image>();
  cover->color = kWhite;
  show->ShowText();
  Play(0.55f);
  EXPECT_EQ(cover->color.a, 0);
  for (const std::string& words : show->displayStrings) {
    EXPECT_EQ(caption->text, words);
    // Without a voice to wait for, each slide lasts about 0.8 seconds, so this step lands in the
    // next one.
    Play(0.8f);
  }
  PlayUntilOnTheMap();
}

TEST_F(SlideshowTest, WithNobodyListeningNoSlideIsShown) {
  Frames(1);
  show->OnFinished.RemoveAll();
  // The first voice normally comes after 3.2 seconds, so five are enough to show that the slides
  // do not start.
  Play(5);
  EXPECT_EQ(show->soundIndex, 0);
}

TEST_F(SlideshowTest, ThePagesOwnSkipButtonActsOnceAfterAMoment) {
  Frames(1);
  // Takes the slideshow, which fills the screen, out of the way so that the tap reaches the page's
  // own button.
  show->object()->SetActive(false);
  page->ShowSkip();
  Play(0.6f);
  TapOn("btnSkip");
  // Taps are refused from the first one on, while the page change itself follows 36 frames, or 0.6
  // seconds, later.
  EXPECT_FALSE(page->btnSkip->raycastTarget);
  EXPECT_NEAR(PlayUntil([] { return bool(Loading::current); }), 36, 1);
  PlayUntilOnTheMap();
}

TEST_F(SlideshowTest, TheControllersSkipButtonTakesTapsOnceItHasGrown) {
  Frames(1);
  page->btnSkip->raycastTarget = false;
  page->uiController->ShowSkipBtn();
  Play(0.95f);
  EXPECT_EQ(page->btnSkip->object()->localScale, Vec3(0));
  // The button starts to grow about a second after the call and takes taps once it is full size:
  // 0.95 seconds plus 33 frames makes 1.5.
  EXPECT_NEAR(PlayUntil([&] { return page->btnSkip->raycastTarget; }, 1), 33, 1);
  EXPECT_EQ(page->btnSkip->object()->localScale, Vec3(1));
}

TEST_F(SlideshowTest, ANewHandTipTakesOverFromTheOld) {
  const Ref<StoryUIController> tips = page->uiController;
  tips->ShowHandTip({0, 0, 0}, {-2, 0, 0}, 5);
  // Replaces a tip that would run for five seconds. If the first movement survived, it would pull
  // the hand away from (1, 2, 0).
  tips->ShowHandTip({0, 0, 0}, {1, 2, 0}, 1);
  Play(1.3f);
  EXPECT_THAT(tips->handTip->position(), Near(Vec3(1, 2, 0)));
  tips->HideHandTip();
  EXPECT_FALSE(tween::IsTweening(tips->handTip) || tips->handTip->activeSelf());
}

}  // namespace
}  // namespace quillomar
