/*
 * Plays a small hidden-object hunt through taps and checks what the panel shows, which sounds are
 * heard and when things disappear. The fixture builds a scene of its own and keeps the gems in the
 * order they were hidden, which is also the order of their slots. Both tests run twice, with the
 * gems found as plain children and through a list, and expect the same results.
 */
#include "level/hidden/hidden_select_ui.h"

#include "engine/io/resources.h"
#include "engine/physics/collider.h"
#include "game_ui/display/display_sprite_frames.h"
#include "level/hidden/hidden_content.h"
#include "level/level_page_manager.h"
#include "scenes/common/buttons.h"
#include "support/engine_test.h"

namespace quillomar::Level1 {
namespace {

using testing::ElementsAre;

/// Four gems in the kitchen, beside an egg that is not on the list. The parameter says whether a
/// HiddenContent lists them, in which case their places among their siblings are mixed up.
class HiddenSelectUITest : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  struct Page : LevelPageManager {
    void OnLoadingRemoved() override {}
  };

  // The scene is built inside the registered callback, so nothing exists until Load runs it. In
  // the listed case the last gem becomes the first sibling, making the sibling order 3, 0, 1, 2
  // while the list stays 0 to 3. Pairing slots by sibling order would then reveal the wrong
  // pictures.
  HiddenSelectUITest() {
    scene::Register("Hunt", [this] {
      AddPanelTo(AddStage());
      Object::Create("Page")->Add<Page>();
      Object::Create("Input")->Add<SpriteLayerInputManager>()->messageReceiver = panel->object();
      AddSprite({}, "Kitchen", "kitchen/background", {0, 0, 1});
      AddSprite({}, "Egg", "kitchen/egg", {0, -1, 0})->object()->Add<BoxCollider>();
      panel->targetHiddContent = Object::Create("Gems");
      for (const Vec2& place : {Vec2(-2, 3), {2, 2}, {-2, -1}, {2, -2}}) Hide(place);
      if (!GetParam()) return;
      panel->targetHiddContent->Add<HiddenContent>()->hiddenContent = gems;
      gems[3]->SetSiblingIndex(0);
    });
    scene::Load("Hunt");
    Frames(2);
  }

  void AddPanelTo(Ref<Object> canvas) {
    const Ref<Object> bar =
        AddPanel(canvas, "Panel", "ui/bar", 48, {620, 150}, {0, -390})->object();
    panel = bar->Add<HiddenSelectUI>();
    panel->hiddContent = AddGroup(bar, "Slots");
    panel->btnPrompt = AddButton(bar, "Hint", "ui/star", {250, 0})->object()->Get<Image>();
    panel->countText = AddLabel(bar, "Count", "0", 36, {40, 50}, {165, 24});
    panel->totalText = AddLabel(bar, "Total", "", 36, {40, 50}, {165, -24});
    panel->hintParticle =
        AddEmitter({}, "Sparkle",
                   {.sprites = {resources::LoadSprite("ui/star")}, .burst = 10, .speed = {1, 2}});
  }

  // The number of gems so far names the picture and places the slot, so the gem must be pushed
  // last. The second gem gets gem_1 and a slot at -240 + 112 = -128.
  void Hide(Vec2 place) {
    const std::string picture = "eat/gem_" + std::to_string(gems.size());
    const Ref<Object> gem =
        AddSprite(panel->targetHiddContent, picture, picture, {place, 0})->object();
    gem->Add<BoxCollider>();
    gem->Add<DisplaySpriteFrames>(
        std::vector{resources::LoadSprite(picture), resources::LoadSprite("eat/gem_10")});
    const Vec2 column{-240 + 112 * static_cast<float>(gems.size()), 0};
    const Ref<Object> slot = AddImage(panel->hiddContent, "Slot", "ui/tile", column)->object();
    AddOrnament(slot, "Picture", picture)->object()->localScale = Vec3(0);
    gems.push_back(gem);
  }

  // Slot pictures start at scale 0, so a 1 here means that the slot has been revealed.
  std::vector<float> SlotScales() const {
    std::vector<float> scales;
    for (const Ref<Object>& slot : panel->hiddContent->children()) {
      scales.push_back(slot->child(0)->localScale.x);
    }
    return scales;
  }
  auto Heard(const std::string& sound) const {
    return std::ranges::count(sounds, "Sounds/LV4/" + sound);
  }

  Ref<HiddenSelectUI> panel;
  std::vector<Ref<Object>> gems;
};

TEST_P(HiddenSelectUITest, EachFindRevealsItsOwnSlotAndTheLastSendsThePanelAway) {
  int finished = 0;
  panel->OnAllFinished.Bind([&] { ++finished; });
  EXPECT_EQ(panel->totalText->text, "4");
  // The egg has a collider but is no target, and touching it is not counted as a mistake. Only the
  // tap on bare background is.
  Tap(At(scene::Find("Egg")));
  EXPECT_EQ(Heard("wrong"), 0);
  Tap(At(Vec3(0, 3, 0)));
  Frames(1);
  EXPECT_EQ(Heard("wrong"), 1);

  Tap(At(gems[1]));
  // A second tap on a gem already found must not raise the count.
  Tap(At(gems[1]));
  EXPECT_EQ(panel->countText->text, "1");
  EXPECT_EQ(gems[1]->Get<SpriteRenderer>()->sprite->name, "gem_10");
  Tap(At(gems[2]));
  Play(0.8f);
  EXPECT_THAT(SlotScales(), ElementsAre(0, 1, 1, 0));
  EXPECT_FALSE(gems[1] || gems[2]);

  Tap(At(gems[3]));
  Tap(At(gems[0]));
  Play(0.9f);
  EXPECT_EQ(panel->countText->text, "4");
  EXPECT_EQ(Heard("correct"), 4);
  EXPECT_EQ(finished, 1);
  // The finish is reported while the panel is still in place; it is destroyed only after a further
  // wait.
  EXPECT_EQ(panel->object()->anchoredPosition().y, -390);
  Play(0.6f);
  EXPECT_FALSE(panel);
}

TEST_P(HiddenSelectUITest, AHintPointsAtWhatIsLeftAndThenRests) {
  // Only gem 2 remains, so the hint has just one place to point at.
  for (const int found : {0, 1, 3}) Tap(At(gems[found]));
  Tap(At(panel->btnPrompt));
  Frames(14);
  EXPECT_NEAR(gems[2]->localScale.x, 1.2f, 0.02f);
  EXPECT_EQ(panel->hintParticle->object()->position(), gems[2]->position());
  EXPECT_EQ(panel->btnPrompt->color, kGrey);

  // The button is still resting at this tap, so the hint sound stays at one.
  Play(4.5f);
  Tap(At(panel->btnPrompt));
  Play(0.3f);
  EXPECT_EQ(Heard("hint"), 1);
  EXPECT_EQ(panel->btnPrompt->color, kWhite);

  // With nothing left to find there is only the sound.
  Tap(At(gems[2]));
  Tap(At(panel->btnPrompt));
  Frames(1);
  EXPECT_EQ(Heard("hint"), 2);
}

INSTANTIATE_TEST_SUITE_P(Listed, HiddenSelectUITest, testing::Bool());

}  // namespace
}  // namespace quillomar::Level1
