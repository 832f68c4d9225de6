/*
 * Lays out the level's UI on the canvas and registers the builders of its indicators, particles
 * and popups. AddLevelUI hands back just the progress bar and Back; other parts are reached by
 * their object names, tags or components, so a rename here can break a lookup elsewhere. Much of
 * it starts out of sight: the top buttons above the screen, Next and Back at scale 0, the progress
 * track inactive.
 */
#include "scenes/level_ui/level_ui.h"

#include "engine/ui/button.h"
#include "game_ui/comm_ui_button_controller.h"
#include "game_ui/indicators/game_indicatior.h"
#include "game_ui/indicators/progress_indicator.h"
#include "interaction/ui_touch_scale.h"
#include "scenes/common/buttons.h"
#include "scenes/level_ui/bars.h"
#include "scenes/level_ui/hints.h"
#include "scenes/level_ui/photo_popups.h"
#include "scenes/level_ui/sparkles.h"
#include "shell/promo/more_game_button.h"

namespace quillomar {
namespace {

constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1};
constexpr Vec2 kBottomLeft{0, 0}, kBottomRight{1, 0};

/// It waits above the screen until the level drops it in.
Ref<Object> AddTopButton(Ref<Object> canvas, std::string name, const std::string& picture,
                         Vec2 corner, float x, Callback onClick) {
  const Ref<Object> button =
      AddButton(canvas, std::move(name), picture, {}, std::move(onClick))->object();
  // The corner is on the screen's top edge, so a y of 70 is above it.
  button->AnchorAt(corner, {x, 70});
  return button;
}

void AddTopButtons(Ref<Object> canvas) {
  const auto common = canvas->Add<CommUIButtonController>();
  AddTopButton(canvas, "HomeBtn", "ui/button_home", kTopLeft, 70,
               [=] { common->OnClickHomeButton(); });
  AddTopButton(canvas, "ShareBtn", "ui/button_camera", kTopRight, -126,
               [=] { common->OnClickShareButton(); });
  const Ref<Object> more =
      AddTopButton(canvas, "MoreBtnInGame", "home/button_more", kTopRight, -36, nullptr);
  more->Add<Button>();
  more->Add<MoreGameButton>()->androidUrl = ShippedPageUrl("credits");
}

/// Next or Back, high enough to stay clear of an ad banner.
Ref<Object> AddStepButton(Ref<Object> canvas, std::string name, const std::string& picture,
                          Vec2 corner, float x, Vec3 shownScale) {
  const Ref<Object> button = AddButton(canvas, std::move(name), picture)->object();
  button->AnchorAt(corner, {x, 146});
  // Makes up for the shown scale, so that the button appears at its picture's size: a width of 100
  // becomes 125, and 125 * 0.8 is 100 again. It divides by y because Back's x is negative, which
  // would give a negative size.
  button->sizeDelta /= shownScale.y;
  button->localScale = Vec3(0);
  // The button's own scale is 0 at this point, so the touch effect has to be told which scale
  // counts as normal.
  button->Get<UITouchScale>()->baseScale = shownScale;
  return button;
}

/// On the mat in front of the oven.
Ref<ProgressIndicator> AddProgressBar(Ref<Object> canvas) {
  const Ref<Object> root = AddGroup(canvas, "Progress", {0, -290, 0});
  root->localScale = Vec3(1.3f);

  const auto bar = root->Add<ProgressIndicator>();
  bar->background = AddOrnament(root, "Track", "ui/progress_track");
  const Ref<Object> track = bar->background->object();
  bar->progress = AddOrnament(track, "Fill", "ui/progress_fill");
  bar->progress->fillAmount = 0;
  bar->text = AddLabel(track, "Percent", "0%", 26, {120, 36}, {0, -43});
  // The left end of the fill, where the mark belongs at 0%. For a fill 300 wide, x would be -150.
  const Vec2 fillStart{-bar->progress->object()->sizeDelta.x / 2, 8};
  bar->mark = AddOrnament(track, "Mark", "ui/progress_cake", fillStart)->object();
  // Hides the fill, the text and the mark too, as they are all children of the track. The root
  // stays active, and with it the ProgressIndicator.
  track->SetActive(false);
  return bar;
}

/// What the share popup photographs: the part of the stage that every screen has, less the strip
/// where an ad banner may be.
void AddCameraZone() {
  const Ref<Object> zone = Object::Create("CameraZone");
  zone->tag = "CameraZone";
  // The two corners span 6.4 by 7.8 world units. The zone has no parent, so the canvas's scale
  // doesn't touch it.
  AddGroup(zone, "TopLeft", {-3.2f, 4.2f, 0});
  AddGroup(zone, "BottomRight", {3.2f, -3.6f, 0});
}

}  // namespace

LevelUI AddLevelUI(Ref<Object> canvas) {
  LevelUI ui;
  AddLeftBars(canvas);
  ui.progress = AddProgressBar(canvas);
  AddTopButtons(canvas);
  AddStepButton(canvas, "NextBtn", "ui/button_next", kBottomRight, -74, Vec3(0.8f));
  // Its picture points right, because the level shows it mirrored.
  ui.backButton =
      AddStepButton(canvas, "BackBtn", "ui/button_turn_back", kBottomLeft, 90, {-0.8f, 0.8f, 0.8f});
  // Back is now hidden twice, so showing it takes both an active object and a scale other than 0.
  ui.backButton->SetActive(false);
  AddGroup(canvas, "Indicators")->Add<GameIndicatior>();
  AddHandTips(canvas);
  AddPageParticles();
  AddCameraZone();
  return ui;
}

// Nothing is built here: the functions are handed over to be called later. The indicator and
// particle builders give their root the same name as the template, so a rename has to be made in
// both places.
void RegisterLevelUI() {
  RegisterTemplate("TapIndicator", BuildTapIndicator);
  RegisterTemplate("LeanIndicator", BuildLeanIndicator);
  RegisterTemplate("CountDownClock", BuildCountDownClock);
  RegisterTemplate("UGUIStar", BuildStarBurst);
  RegisterTemplate("EatParticle", BuildCrumbs);
  RegisterTemplate("SharePopUp", BuildSharePopUp);
  RegisterTemplate("MenuPopup", BuildMenuPopup);
}

}  // namespace quillomar
