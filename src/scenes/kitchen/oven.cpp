/*
 * Builds the oven with its doors, glow, controls and baking sparkles, and returns the collider
 * that takes the pans. The oven's picture consists of sprites on the counter and its controls are
 * icons, so two separate trees are given the same height, scale and starting depth to move as one.
 * Both begin inactive and sunk below their place. The sparkles and the rack hang on the place
 * rather than on the oven, so they do not move with it. Pans attach their doubles to the oven's
 * first child, so this must run before they are made.
 */
#include "engine/io/resources.h"
#include "engine/ui/button.h"
#include "scenes/kitchen/stations.h"
#include "scenes/kitchen/utensils.h"

namespace quillomar::Level1 {
namespace {

// The oven is drawn as wide as the stage, and shown smaller to leave room for a pan in front.
constexpr float kScale = 0.8f;
constexpr float kY = 1.1f;
/// How far below its place it waits, in its own units.
constexpr float kSunk = 12;

Ref<SpriteRenderer> AddPart(Ref<Object> oven, std::string name, const std::string& picture,
                            int order, Vec2 position, Vec2 pivot = {0.5f, 0.5f}) {
  return AddProp(oven, std::move(name), resources::LoadSprite("oven/" + picture, pivot), order,
                 position);
}

Ref<Object> AddControl(Ref<GameViewController> view, std::string name, const std::string& picture,
                       float x) {
  // The depth is turned into canvas units at 100 to one: 257 - 1200 = -943. The controls thus
  // start as far down as the oven does.
  const Ref<Object> control =
      AddImage(view->OvenInUI, std::move(name), "oven/" + picture, {x, 257 - kSunk * 100})
          ->object();
  const Ref<Button> button = control->Add<Button>();
  // The button takes no clicks until other code enables it. The handler passes the control along,
  // so one method can serve both dials and the start button.
  button->SetEnabled(false);
  button->onClick.Bind([=] { view->TrunButtonAndStartbutton(control); });
  return control;
}

Ref<Emitter> AddBakingSparkles(Ref<Object> place) {
  const Ref<Emitter> sparkles =
      AddEmitter(place, "BakingSparkles",
                 {.sprites = {resources::LoadSprite("particles/sparkle"),
                              resources::LoadSprite("particles/heart")},
                  .colors = {kWhite, Color::Hex(0xfff3b8), Color::Hex(0xff9fc0)},
                  .duration = 2.2f,
                  .rate = 18,
                  .area = {3.4f, 3.2f},
                  .life = {0.6f, 0.8f},
                  .speed = {0.4f, 0.9f},
                  .direction = {75, 105},
                  .size = {0.18f, 0.36f}},
                 {0, -1, 0});
  // Activating the object starts a single burst of 2.2 seconds, as the style does not loop.
  sparkles->playOnEnable = true;
  sparkles->object()->SetActive(false);
  return sparkles;
}

}  // namespace

Ref<Collider> AddOven(const Kitchen& kitchen) {
  const Ref<GameViewController> view = kitchen.view;
  const Ref<Object> place = AddGroup(kitchen.counter, "OvenPlace", {0, kY, 0});
  place->localScale = Vec3(kScale);
  view->bakePartical = AddBakingSparkles(place);

  // The place is scaled, so a depth of 12 comes to 12 * 0.8 = 9.6 world units below it.
  const Ref<Object> oven = view->Oven = AddGroup(place, "Oven", {0, -kSunk, 0});
  oven->SetActive(false);
  // The body must stay the oven's first child, because AddPan reaches it as child 0 to hang the
  // doubles on it.
  const auto body = AddPart(oven, "Body", "body", kOvenOrder, {0, 0}, {0.5f, 0.662f});
  const Ref<Object> shadow = AddShadow(body->object(), 7.4f, -3.8f);
  shadow->localScale.y = 4;
  SpriteOf(shadow)->sortingOrder = kOvenOrder - 1;
  AddPart(oven, "Panel", "panel", kOvenOrder + 2, {0, 2.52f});
  AddPart(oven, "DoorDown", "door_open", kOvenOrder + 1, {0, -4.08f});
  // The pivot is almost at the lower edge, so the shut door scales or turns about its foot. Its
  // order lets it close over the pans, which are icons.
  AddPart(oven, "DoorUp", "door_shut", kDoorOrder, {-0.1f, -3.57f}, {0.482f, 0.007f});
  const auto glow = AddPart(oven, "Glow", "glow", kOvenOrder + 1, {0, -0.85f});
  glow->color.a = 0;
  glow->object()->localScale = Vec3(4.3f);

  const Ref<Object> controlsPlace = AddGroup(kitchen.icons, "ControlsPlace", {0, kY * 100, 0});
  controlsPlace->localScale = Vec3(kScale);
  view->OvenInUI = AddGroup(controlsPlace, "OvenControls");
  view->OvenInUI->SetActive(false);
  view->blue = AddControl(view, "Blue", "dial_blue", -242);
  view->red = AddControl(view, "Red", "dial_red", -97);
  AddControl(view, "StartButton", "start_button", 230);

  // The three shelves lie at the level's heights above and below this point.
  const Ref<Object> rack = AddGroup(kitchen.counter, "Rack", {0, -0.05f, 0});
  // Beside the oven rather than inside it, the rack keeps its position and stays active while the
  // oven is sunk or hidden.
  rack->SetParent(place);
  const Ref<Collider> inside = rack->Add<BoxCollider>(Vec2(4.4f, 3.8f));
  inside->offset = {0, 0.85f};
  return inside;
}

}  // namespace quillomar::Level1
