/*
 * Registers the builder of "Level1", which joins the canvas, the game view, the kitchen, the party
 * table and the UI. The view is made early and passed to the prop builders, and its remaining
 * references are filled in as the parts appear. The order of the calls matters, because the UI
 * must lie over the props.
 */
#include "scenes/level_scene.h"

#include "engine/io/resources.h"
#include "game_ui/display/display_sprite_frames.h"
#include "level/game_ui_controller.h"
#include "level/level_page_manager.h"
#include "scenes/cake/party_table.h"
#include "scenes/common/props.h"
#include "scenes/kitchen/kitchen.h"
#include "scenes/level_ui/level_ui.h"

namespace quillomar {
namespace {

using namespace Level1;

constexpr int kBackgroundOrder = -100;

Ref<Object> AddBackground(Ref<Object> parent) {
  const Ref<SpriteRenderer> background = AddSprite(parent, "Background", "kitchen/background");
  background->sortingOrder = kBackgroundOrder;
  // Frame 0 is the kitchen picture the sprite already shows, and frame 1 is the cake's.
  background->object()->Add<DisplaySpriteFrames>(
      std::vector{background->sprite, resources::LoadSprite("cake/background")});
  return background->object();
}

void BuildLevel() {
  const Ref<Object> canvas = AddStage();
  canvas->Add<GameUIController>();
  const auto view = Object::Create("GameView")->Add<GameViewController>();
  view->gameUIControllerObject = canvas;
  view->container = view->object();
  // Both fields hold the same object, since one renderer carries both pictures.
  view->bg = view->bg2 = AddBackground(view->object());

  AddKitchen(canvas, view);
  AddPartyTable(canvas, view);

  const LevelUI ui = AddLevelUI(canvas);
  view->progress = ui.progress;
  view->forwardButton = ui.backButton;
  // AddIconGroup looks up a node that AddLevelUI makes, so anything that adds icon groups has to
  // come after it.
  AddCakeBars(canvas, view);

  Object::Create("PageManager")->Add<LevelPageManager>();
}

}  // namespace

void RegisterLevelScene() { scene::Register("Level1", BuildLevel); }

}  // namespace quillomar
