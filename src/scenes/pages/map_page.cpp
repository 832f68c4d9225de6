#include "engine/core/screen.h"
#include "engine/io/resources.h"
#include "engine/ui/scroll_view.h"
#include "game_ui/comm_ui_button_controller.h"
#include "scenes/common/buttons.h"
#include "scenes/pages/cast.h"
#include "scenes/pages/motions.h"
#include "scenes/pages/pages.h"
#include "shell/pages/map_page_manager.h"

namespace quillomar {
namespace {

// Places on the map count from the middle of its foot.
constexpr Vec2 kMapSize{720, 1720};
constexpr Vec2 kFoot{0.5f, 0};
/// The bends of the road. All four are in view at rest, for a child who does not think to scroll.
constexpr std::array<Vec2, 4> kCakePlaces{{{-160, 90}, {160, 260}, {-160, 440}, {160, 620}}};
/// From a cake's plate up to the middle of its button.
constexpr float kCakeMiddle = 90;

/// Opens on the castle at the top. The page scrolls it down to the cakes.
Ref<Object> AddScrollingContent(Ref<Object> canvas) {
  const auto view = AddStretched(canvas, "ScrollView")->Add<ScrollView>();
  view->viewport = AddStretched(view->object(), "Viewport");
  view->horizontal = false;
  view->movement = ScrollView::Movement::Clamped;
  view->SetEnabled(false);

  const Ref<Object> content = view->content = AddGroup(view->viewport, "Content");
  content->sizeDelta = kMapSize;
  content->pivot = kFoot;
  content->AnchorAt(kFoot, {0, screen::canvasSize().y - kMapSize.y});
  return content;
}

void AddScenery(Ref<Object> content) {
  const Ref<Object> scenery = AddGroup(content, "Scenery");
  AddImage(scenery, "Far", "map/land_far", {0, 1289});
  AddImage(scenery, "Near", "map/land_near", {0, 431});

  const Ref<Object> sails = AddPiece(scenery, "Sails", "map/sails", {-232, 784});
  AddLoop(sails, 7, {{sails, Channel::Angle, {{0, 0}, {7, -360, Ease::Linear}}}});
  AddSway(AddPiece(scenery, "Cloud", "home/cloud", {0, 1570}), Channel::X, 240, 150, 11);
  AddSway(AddPiece(scenery, "Balloon", "map/air_balloon", {-220, 0}), Channel::Y, 1480, 1530, 5);
}

Ref<Object> AddCakeButton(Ref<Object> content, int number, Ref<MapPageViewController> view) {
  const std::string suffix = "_" + std::to_string(number);
  const Vec2 middle = kCakePlaces.at(number - 1) + Vec2(0, kCakeMiddle);
  const Ref<Object> place = AddGroup(content, "Place" + suffix, {middle, 0});
  AddPiece(place, "Doily", "map/doily" + suffix, {0, -kCakeMiddle - 14});

  // It grows from its plate when it is chosen.
  const Ref<Object> horse = AddGroup(place, "horse" + suffix, {0, -kCakeMiddle, 0});
  horse->sizeDelta = {280, 300};
  horse->pivot.y = 0.2f;
  horse->Add<Image>()->color = kClear;
  const auto button = horse->Add<Button>();
  button->onClick.Bind([view, horse] { view->Choose(horse); });
  button->SetEnabled(false);

  // The cakes hop one after another, as if each said "pick me".
  const Ref<Object> cake = AddUnicornCake(horse, number, 0.8f);
  AddLoop(cake, 4, {Hops(cake, {static_cast<float>(number - 1) * 0.7f}, 18)});
  return horse;
}

Ref<Object> AddChoiceSparkles(Ref<Object> canvas) {
  ParticleStyle style = Sparkles(24, {2, 1.4f});
  style.duration = 2.5f;
  style.rate = 16;
  const Ref<Emitter> sparkles = AddEmitter(canvas, "ChoiceSparkles", std::move(style));
  sparkles->playOnEnable = true;
  sparkles->object()->SetActive(false);
  return sparkles->object();
}

/// Hangs a button on a cord above a top corner of the stage, ready to drop in.
void Hang(Ref<Object> button, float side) {
  button->AnchorAt({0.5f + side / 2, 1}, {side * -68, 70});
  AddPiece(button, "Cord", "map/ribbon", {0, 50}, 1, kFoot);
}

Ref<MapUIController> AddTopBar(Ref<Object> canvas) {
  const Ref<Object> bar = AddStretched(canvas, "TopBar");
  const auto ui = bar->Add<MapUIController>();
  const auto common = bar->Add<CommUIButtonController>();
  const Callback goHome = [common] { common->OnClickHomeButton(); };
  ui->btnHome = AddButton(bar, "HomeButton", "ui/button_home", {}, goHome)->object();
  Hang(ui->btnHome, -1);

  const Ref<Object> sound = AddGroup(bar, "SoundButton");
  ui->btnSound = sound->Add<Toggle>();
  ui->btnSound->offMark = AddImage(sound, "Sounding", "ui/button_sound_on")->object();
  ui->btnSound->onMark = AddImage(sound, "Muted", "ui/button_sound_off")->object();
  // The switch clicks for itself.
  MakeButton(sound)->clickSound.clear();
  Hang(sound, 1);
  return ui;
}

}  // namespace

void BuildMapPage() {
  const Ref<Object> canvas = AddStage();
  const auto page = Object::Create("PageManager")->Add<MapPageManager>();
  page->bgMusic = resources::LoadSound(kPageMusic);

  const auto view = page->viewController = Object::Create("MapView")->Add<MapPageViewController>();
  const Ref<Object> content = AddScrollingContent(canvas);
  AddScenery(content);
  for (int cake = 1; cake <= 4; ++cake) view->buttons.push_back(AddCakeButton(content, cake, view));
  view->choosePartical = AddChoiceSparkles(canvas);
  page->uiController = AddTopBar(canvas);
}

}  // namespace quillomar
