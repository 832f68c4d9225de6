/*
 * Plays the kitchen part of a cake from the batter to the oven, with pictures taken along the way.
 * The order of the calls in PlayKitchen and MakeBatter is the recipe. Each action first waits
 * until the game offers its item, so a call made out of turn would wait for something that is not
 * ready. A dragged item that the game does not take makes the player give up there.
 */
#include "autoplay/kitchen.h"

#include <array>

#include "autoplay/menus.h"
#include "engine/ui/button.h"
#include "interaction/ui_drag.h"
#include "level/game_view_controller.h"
#include "level/habits.h"

namespace quillomar::autoplay {
namespace {

/// Drags an item to a point, and takes a picture of what it does `glance` seconds later.
void Use(Player& player, const std::string& step, const std::string& item, Vec2 target,
         float glance) {
  const Ref<Object> object = WaitForTurn(player, item);
  const Ref<UIDrag> drag = object->Get<UIDrag>();
  const SpritePtr look = Level1::ImageOf(object)->sprite;
  player.Step(step);
  player.Drag(object, target, 0.3f);
  // The game locks what it takes, except for the scoop, which it fills.
  const bool taken = !drag || !drag->canDrag() || Level1::ImageOf(object)->sprite != look;
  if (!taken) player.GiveUp(item + " was not taken");
  player.Wait(glance);
  player.Screenshot(step + "-going");
}

void Push(Player& player, const std::string& step, const std::string& name, float glance) {
  const Ref<Object> button = player.WaitFor(name);
  player.WaitUntil(name + " to work", [&] { return button->Get<Button>()->enabled(); });
  player.WaitUntilInReach(button);
  player.Step(step);
  player.Tap(button);
  player.Wait(glance);
  player.Screenshot(step + "-going");
}

}  // namespace

Vec2 BowlPoint() { return Player::At(Vec3(0, -1.3f, 0)); }

Ref<Object> WaitForTurn(Player& player, const std::string& item) {
  const Ref<Object> object = player.WaitFor(item);
  const Ref<UIDrag> drag = object->Get<UIDrag>();
  player.WaitUntil("the turn of " + item,
                   [&] { return Player::InReach(object) && drag->enabled() && drag->canDrag(); });
  player.WaitUntilInReach(object);
  return object;
}

void Stir(Player& player, const std::string& tool, const std::string& step) {
  const Ref<Object> object = WaitForTurn(player, tool);
  const Ref<UIDrag> drag = object->Get<UIDrag>();
  // Where the pointer goes so that the tool's tip, not the tool itself, is over the bowl. With the
  // bowl at 400, the tip at 130 and the tool at 100, that is 370.
  const Vec2 middle = BowlPoint() - Player::At(drag->triggerPoint()) + Player::At(object);
  player.Step(step);
  player.Press(object);
  player.SlideTo(middle, 0.3f);
  // Three rounds come first, so that the picture shows the stirring under way. The rounds after it
  // go on until the game locks the drag, which marks the end.
  for (int round = 0; round < 3; ++round) player.Circle(middle, 25);
  player.Screenshot(step + "-going");
  player.RepeatUntil(
      "the end of the stirring", [&] { player.Circle(middle, 25); },
      [&] { return !drag->canDrag(); });
  player.Release();
  player.Screenshot(step + "-done");
}

void AddDryIngredients(Player& player) {
  Use(player, "flour", "Flour", BowlPoint(), 3.6f);
  Use(player, "sugar", "Sugar", BowlPoint(), 2);
  Use(player, "shortening", "Shortening", BowlPoint(), 3);
}

void AddButterAndShortening(Player& player) {
  for (const std::string piece : {"1", "2", "3"}) {
    Use(player, "butter-" + piece, "Butter_" + piece, BowlPoint(), 0.1f);
  }
  // This drag fills the scoop and the next empties it over the bowl, so the two cannot change
  // places.
  Use(player, "fill-scoop", "Scoop", Player::At(Vec3(-2, 0.8f, 0)), 0.1f);
  Use(player, "empty-scoop", "Scoop", BowlPoint(), 0.1f);
}

void AddEggsAndVanilla(Player& player) {
  Use(player, "egg-1", "Egg_1", BowlPoint(), 0.45f);
  Use(player, "egg-2", "Egg_2", BowlPoint(), 2);
  Use(player, "vanilla", "Vanilla", BowlPoint(), 0.5f);
}

void CombineMixes(Player& player) {
  Use(player, "pour-butter", "Step5BowlButter", BowlPoint(), 0.4f);
  Use(player, "pour-eggs", "Step5BowlEgg", BowlPoint(), 0.4f);
}

void MakeBatter(Player& player) {
  AddDryIngredients(player);
  Stir(player, "Spoon", "stir-dry-mix");
  AddButterAndShortening(player);
  Stir(player, "Mixer", "beat-butter");
  AddEggsAndVanilla(player);
  Stir(player, "Spoon", "stir-eggs");
  CombineMixes(player);
  Stir(player, "Mixer", "beat-batter");
}

void PickColour(Player& player, int colour) {
  // Waits for Bottle_5 whatever the colour, so the tap comes only once that bottle is in reach
  // too.
  player.WaitUntilInReach(player.WaitFor("Bottle_5"));
  Push(player, "pick-colour", "Bottle_" + std::to_string(colour), 0.65f);
}

void FillPan(Player& player, int layer) {
  constexpr std::array kBowls{"Step5BowlFlour", "Step5BowlFlourTwo", "Step5BowlFlourThree"};
  Stir(player, "ColourSpoon", "stir-colour");
  // Layers count from 0 and pans from 1: layer 2 fills Pan_3 from the third bowl.
  const Ref<Object> pan = player.WaitFor("Pan_" + std::to_string(layer + 1));
  player.WaitUntilInReach(pan);
  Use(player, "fill-pan", kBowls.at(layer), Player::At(pan), 0.5f);
}

void LoadOven(Player& player, int layers) {
  // The pan that was filled last is the first to go in.
  for (int i = 0; i < layers; ++i) {
    // With three layers the order is Pan_3, Pan_1, Pan_2; with one it is just Pan_1.
    const std::string pan = "Pan_" + std::to_string(i == 0 ? layers : i);
    Use(player, "load-oven", pan, Player::At(Vec3(0, 0.5f, 0)), 0.6f);
  }
}

void Bake(Player& player) {
  Push(player, "blue-dial", "Blue", 0.5f);
  Push(player, "red-dial", "Red", 1.5f);
  Push(player, "bake", "StartButton", 2);
  player.WaitUntilInReach(Level1::ui()->btnNext);
  player.Wait(2.5f);
  player.Step("baked");
}

void PlayKitchen(Player& player) {
  WaitForPage(player, "Level1");
  const auto view = scene::FindFirst<Level1::GameViewController>();
  // The flag for three layers is asked first, so it wins if both are set.
  const int layers = view->_threeLayer ? 3 : view->_twoLayer ? 2 : 1;

  MakeBatter(player);
  for (int layer = 0; layer < layers; ++layer) {
    // Layers 0, 1 and 2 take bottles 1, 3 and 5, so no two layers share one.
    PickColour(player, 1 + 2 * layer);
    FillPan(player, layer);
  }
  LoadOven(player, layers);
  Bake(player);
}

}  // namespace quillomar::autoplay
