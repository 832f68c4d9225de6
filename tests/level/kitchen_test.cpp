/*
 * Plays the kitchen part of the level, from pouring flour to the oven, mostly through the same
 * touches a child would make. Opening a cake stores its name, loads the level and refreshes the
 * view that the checks read. Shared helpers from the autoplay code bring a test to the step it is
 * about, and the test then plays that step by hand. The last test replaces the helpers with random
 * grabbing and looks for anything left on the stage.
 */
#include "autoplay/kitchen.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/animation/emitter.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "game_ui/display/display_sprite_frames.h"
#include "game_ui/indicators/progress_indicator.h"
#include "interaction/ui_drag.h"
#include "level/level_test.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar::Level1 {
namespace {

using namespace autoplay;
using testing::ElementsAre;

using KitchenTest = LevelTest;

// Precondition: the object itself carries the frames component, as the cake layers checked below
// do.
int FrameOf(Ref<Object> object) { return object->Get<DisplaySpriteFrames>()->displayIndex; }

TEST_F(KitchenTest, TheStoredChoiceSetsUpItsCakeAndAnUnknownOneTheFirst) {
  struct Case {
    const char* stored;
    int layers;
    bool fat;
    int frostingHeight;
    float tableY;
  };
  // The fat cake counts as a one-layer cake too, so both flags are expected for horse_4. The
  // unknown name must give the same numbers as horse_1.
  for (const Case& cake :
       {Case{"horse_1", 1, false, 246, -1.5f}, Case{"horse_2", 2, false, 348, -1.4f},
        Case{"horse_3", 3, false, 457, -1.4f}, Case{"horse_4", 1, true, 246, -1.05f},
        Case{"pony", 1, false, 246, -1.5f}}) {
    SCOPED_TRACE(cake.stored);
    Open(cake.stored);
    Frames(2);
    EXPECT_THAT((std::array{view->_oneLayer, view->_twoLayer, view->_threeLayer, view->_isFat}),
                ElementsAre(cake.layers == 1, cake.layers == 2, cake.layers == 3, cake.fat));
    EXPECT_EQ(view->decPaintTarget[0]->canvasHeight(), cake.frostingHeight);
    EXPECT_FLOAT_EQ((cake.fat ? view->tableFat : view->table)->localPosition().y, cake.tableY);
  }
}

TEST_F(KitchenTest, EveryShakeRunsItsOwnCyclesAndEnds) {
  Open("horse_1");
  const Ref<Object> rattle = Object::Create("Rattle");
  // The shorter run follows the longer one on the same object, so a loop count left over from the
  // first would show. Each loop takes 72 frames: 5 loops make 360 and 2 make 144.
  for (const int loops : {5, 2}) {
    view->ShakeTool(rattle, 0.4f, 0.3f, loops);
    float left = 0, right = 0;
    const int frames = PlayUntil([&] {
      left = std::min(left, rattle->position().x);
      right = std::max(right, rattle->position().x);
      return !tween::IsTweening(rattle);
    });
    EXPECT_EQ(frames, loops * 72);
    // The swing is lopsided, from -0.4 to 0.8, and has to end where it started.
    EXPECT_THAT(Vec3(left, right, rattle->position().x), Near(Vec3(-0.4f, 0.8f, 0)));
  }
}

TEST_F(KitchenTest, ARandomVoiceSpeaksOnEveryThirdCallFromTheFourth) {
  Open("horse_1");
  std::vector<int> heard;
  for (int call = 1; call <= 7; ++call) {
    view->PlayRandomSounds("yummy");
    Frames(1);
    heard.push_back(Heard("Vo/yummy"));
  }
  // The counts are running totals. Calls 1 to 3 are silent, call 4 speaks, 5 and 6 are silent
  // again and 7 speaks.
  EXPECT_THAT(heard, ElementsAre(0, 0, 0, 1, 1, 1, 2));
}

TEST_F(KitchenTest, AMissFliesHomeAndTheFootOfTheBowlIsNoMiss) {
  Open("horse_1");
  const Ref<Object> flour = WaitForTurn(player, "Flour");
  const Vec3 home = flour->position();
  EXPECT_LT(glm::distance(Vec2(ui()->handTip->position()), Vec2(home)), 0.3f);

  // This drop is far from the bowl, so the flour has to return by itself and nothing may be
  // poured.
  Drag(At(flour), At(Vec3(-2, 3, 0)));
  Play(0.6f);
  EXPECT_THAT(flour->position(), Near(home));
  EXPECT_FALSE(view->step1PourFlour->activeSelf());

  // Round the side of the bowl, and up to it from below.
  Press(At(flour));
  for (const Vec3& point : {Vec3(3, 1, 0), Vec3(3, -4.4f, 0), Vec3(0, -4.4f, 0)})
    SlideTo(At(point), 40);
  EXPECT_FALSE(view->step1PourFlour->activeSelf());
  // The finger has been down since the detour began, so this last stretch upwards is what starts
  // the pouring.
  SlideTo(At(Vec3(0, -2.9f, 0)));
  Release();
  PlayUntil([&] { return view->step1PourFlour->activeSelf(); }, 0.3f);
  EXPECT_NEAR(PlayUntil([&] { return !view->step1PourFlour->activeSelf(); }), 360, 3);
  EXPECT_THAT(view->step1FlourInBowl->localScale, Near(Vec3(1)));
}

TEST_F(KitchenTest, AMixTakes201FramesHoweverTheyAreSplitAndEndsOnce) {
  Open("horse_1");
  AddDryIngredients(player);
  const Ref<Object> spoon = WaitForTurn(player, "Spoon");
  // The frame count carries on from the previous stir, so each target must be higher than the one
  // before. A target already passed would never equal the count.
  const auto stirUntil = [&](int frames) {
    Press(At(spoon));
    SlideTo(BowlPoint());
    PlayUntil([&] { return view->aa == frames; });
    Release();
  };

  for (const auto& [frames, facing] : {std::pair{25, 1}, {50, -1}, {75, 1}}) {
    stirUntil(frames);
    // The spoon is released during this second, so the values checked next also show that mixing
    // stands still without it.
    Play(1);
    EXPECT_EQ(view->step1FlourInBowl->localScale.x, facing);
  }
  // The second batter fades in with the count: about half at frame 100, and still short of full at
  // frame 200.
  stirUntil(100);
  Play(1);
  EXPECT_NEAR(view->mixPic1->color.a, 0.5f, 0.001f);
  EXPECT_FALSE(view->MixPartical->object()->activeSelf());
  stirUntil(200);
  Play(1);
  EXPECT_LT(view->mixPic1->color.a, 1);

  sounds.clear();
  // One short touch supplies the last frame, taking the count from 200 to 201.
  Press(At(spoon));
  SlideTo(BowlPoint());
  Release();
  // The child goes on snatching at the spoon as it leaves.
  player.RepeatUntil(
      "the second bowl", [&] { Drag(At(spoon), BowlPoint(), 6); },
      [&] { return view->mixNum == 1; });
  // The extra snatching must neither raise the count beyond 201 nor repeat the closing sound.
  EXPECT_EQ(view->aa, 201);
  EXPECT_EQ(Heard("UI/shiny"), 1);
  EXPECT_FALSE(Player::InReach(spoon));
}

TEST_F(KitchenTest, EachLayerKeepsTheLastColourPickedForIt) {
  Open("horse_3");
  MakeBatter(player);
  // Four bowls of 201 frames each make 804, as the count runs on from bowl to bowl.
  EXPECT_EQ(view->aa, 4 * 201);

  const std::array pans{view->step5CakePan, view->step5CakePanTwo, view->step5CakePanThree};
  // Colour 2 is missing here on purpose: it is picked first for each layer and then replaced, so
  // any trace of it below would mean that the first pick had won.
  const std::array colours{4, 1, 5};
  for (int layer = 0; layer < 3; ++layer) {
    PickColour(player, 2);
    // The new colour is picked while the drop of the old one is still visible, which is when the
    // two could be mixed up.
    EXPECT_GT(SpriteOf(view->littleWater)->color.a, 0.5f) << "the drop is falling";
    PickColour(player, colours[layer]);
    FillPan(player, layer);
    EXPECT_EQ(SpriteOf(view->huhu)->sprite->name, "stream_" + std::to_string(colours[layer]));
  }

  // One colour has to agree in five places for each layer: the bowl, the batter in the pan, the
  // baked cake in the pan, and the cake in both of its later places.
  const std::array bowls{view->Step5BowlFlour, view->Step5BowlTwo, view->Step5BowlThree};
  for (int layer = 0; layer < 3; ++layer) {
    const std::string colour = std::to_string(colours[layer]);
    EXPECT_EQ(SpriteOf(bowls[layer]->Find("ColouredBatter"))->sprite->name, "batter_" + colour);
    EXPECT_EQ(ImageOf(pans[layer]->child(0))->sprite->name, "pan_batter_" + colour);
    EXPECT_EQ(SpriteOf(pans[layer]->child(2))->sprite->name, "pan_cake_" + colour);
    EXPECT_EQ(FrameOf(view->cake->child(layer)), colours[layer]);
    EXPECT_EQ(FrameOf(view->cakeOnTable->child(layer)), colours[layer]);
  }
}

TEST_F(KitchenTest, TheOvenTakesTheLastPanFirstAndItsControlsWorkInTurn) {
  Open("horse_3");
  MakeBatter(player);
  for (int layer = 0; layer < 3; ++layer) {
    PickColour(player, 1);
    FillPan(player, layer);
  }
  LoadOven(player, 3);
  // Positions are taken relative to the rack, so the check does not depend on where the oven
  // stands. From top to bottom the pans are the third, the first and the second.
  const Vec3 rack = scene::Find("Rack")->position();
  EXPECT_THAT(view->step5CakePanThree->position() - rack, Near(Vec3(0, 2, 0)));
  EXPECT_THAT(view->step5CakePan->position() - rack, Near(Vec3(0, 0.7f, 0)));
  EXPECT_THAT(view->step5CakePanTwo->position() - rack, Near(Vec3(0, -0.8f, 0)));

  // Clearing the sounds first makes the answer concern this tap alone.
  const auto answers = [&](Ref<Object> control) {
    sounds.clear();
    Tap(At(control));
    Frames(1);
    return Heard("Vo/button_on") == 1;
  };
  const Ref<Object> start = view->OvenInUI->child(2);
  Play(1);
  // The order is blue, red, start. Each control is tried before its turn, and blue and start once
  // more after it, and those taps must stay silent.
  EXPECT_FALSE(answers(view->red));
  EXPECT_TRUE(answers(view->blue));
  Play(1);
  EXPECT_FALSE(answers(view->blue));
  EXPECT_FALSE(answers(start));
  EXPECT_TRUE(answers(view->red));
  Play(2);
  EXPECT_TRUE(answers(start));
  EXPECT_FALSE(answers(start));

  Play(1.4f);
  // About half the baking is done here, and the Next button follows roughly 92 frames later.
  EXPECT_NEAR(view->progress->GetProgress("oven"), 0.5f, 0.02f);
  EXPECT_NEAR(PlayUntil([] { return ui()->btnNext->activeSelf(); }), 92, 2);
}

TEST_F(KitchenTest, TheVoiceGuidesEachStepInTurnAndAsksAgainForTheThirdLayer) {
  Open("horse_3");
  PlayKitchen(player);
  Play(2);
  // Keeps the numbered instructions and the repeated request, and drops effects and praise. The
  // prefix is tested first, so index 3 is at worst the terminating null of the string, which is
  // not a digit.
  std::erase_if(sounds, [](const std::string& sound) {
    return sound != "Vo/again" && !(sound.starts_with("Vo/") && std::isdigit(sound[3]));
  });
  EXPECT_THAT(sounds, ElementsAre("Vo/5", "Vo/6", "Vo/5", "Vo/6", "Vo/5", "Vo/6", "Vo/8_1", "Vo/7",
                                  "Vo/8", "Vo/8", "Vo/again", "Vo/8", "Vo/9", "Vo/10", "Vo/11"));
}

/// Touches whatever it can reach, moving or not and in or out of turn, and drops it anywhere.
class GrabbingChild {
 public:
  // The seed fixes the whole sequence, because the standard defines the output of mt19937 exactly.
  // A failing run can therefore be repeated.
  GrabbingChild(Player& player, unsigned seed) : m_player(player), m_chance(seed) {}

  void Grab() {
    std::vector<Ref<Object>> things;
    const Ref<Object> icons = scene::Find("KitchenIcons");
    for (const auto drag : icons->GetAllInChildren<UIDrag>()) things.push_back(drag->object());
    // Seldom, or changing the colour would leave no time to stir it in.
    if (Below(12) == 0) {
      for (const auto button : icons->GetAllInChildren<Button>())
        things.push_back(button->object());
    }
    // Filtering comes before the choice, so a grab is never spent on something out of reach. With
    // nothing left the grab ends, since Below cannot take zero.
    std::erase_if(things, [](Ref<Object> thing) { return !Player::InReach(thing); });
    if (things.empty()) return;

    const Ref<Object> thing = things[Below(things.size())];
    // Things with a Button are only tapped. The rest are dragged to one of four places at a speed
    // from 0.05 to 0.25, and one drag in four is held there for 90 frames.
    const bool draggable = !thing->Get<Button>();
    m_player.Press(Player::At(thing));
    if (draggable) {
      const std::array<Vec3, 4> places{{{0, -1, 0}, {-2, 0.8f, 0}, {0, -2.9f, 0}, {3, 2, 0}}};
      m_player.SlideTo(Player::At(places[Below(places.size())]), 0.05f * (1 + Below(5)));
      m_player.Frames(Below(4) == 0 ? 90 : 0);
    }
    m_player.Release();
  }

 private:
  std::size_t Below(std::size_t end) { return m_chance() % end; }

  Player& m_player;
  std::mt19937 m_chance;
};

TEST_F(KitchenTest, AChildWhoGrabsEverythingStillBakesAndLeavesNothingBehind) {
  for (const int cake : {1, 2, 3, 4}) {
    SCOPED_TRACE(cake);
    Open("horse_" + std::to_string(cake));
    GrabbingChild child(player, cake);
    player.RepeatUntil(
        "the Next button", [&] { child.Grab(); }, [] { return ui()->btnNext->activeSelf(); }, 900);
    // The total is the same for every cake, however often the stirring was interrupted.
    EXPECT_EQ(view->aa, 4 * 201);

    Play(1);
    player.Tap(ui()->btnNext);
    Play(2);
    // The largest canvas is used, so leftovers just outside a smaller screen are found as well.
    // Dividing by 100 turns canvas units into world units.
    const Rect stage = Rect::Around({0, 0}, screen::kLargestCanvas / 100.f);
    for (const Ref<Object>& part : {scene::Find("Kitchen"), scene::Find("KitchenIcons")}) {
      for (const auto sprite : part->GetAllInChildren<SpriteRenderer>()) {
        const bool seen = sprite->color.a > 0 && !sprite->bounds().Intersection(stage).empty();
        EXPECT_FALSE(seen) << sprite->Describe();
      }
      for (const auto image : part->GetAllInChildren<Image>()) {
        // An invisible image is ignored only if it takes no touches, because one that does could
        // still block the table beneath it.
        if (image->color.a <= 0 && !image->raycastTarget) continue;
        const Rect bounds = image->object()->localToWorld().Bounds(image->object()->rect());
        EXPECT_TRUE(bounds.Intersection(stage).empty()) << image->Describe();
      }
      // Emitters are checked by whether they play, wherever they are.
      for (const auto emitter : part->GetAllInChildren<Emitter>()) {
        EXPECT_FALSE(emitter->isPlaying()) << emitter->Describe();
      }
    }
  }
}

}  // namespace
}  // namespace quillomar::Level1
